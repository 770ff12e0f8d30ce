#pragma once

#include "batch/Spelling.h"
#include "calculation/ConfigurationOption.h"
#include "calculation/PavementOption.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// A spelling and the option it selects for each row of an option table, in
// the table's order.
template <typename Row, std::size_t Count>
constexpr auto SpellingsOf(const std::array<Row, Count>& rows, std::string_view Row::*spelling)
{
    std::array<std::pair<std::string_view, decltype(Row::value)>, Count> spellings{};
    for (std::size_t k = 0; k < Count; ++k)
        spellings[k] = {rows[k].*spelling, rows[k].value};
    return spellings;
}

// The names by which the command line and batch files select the options of
// the input window; an empty name or an absent option selects none.
inline constexpr auto ConfigurationNames = SpellingsOf(ConfigurationOptions, &ConfigurationOption::name);
inline constexpr auto PavementNames = SpellingsOf(PavementOptions, &PavementOption::name);

// The captions of the input window's configuration options, which batch files
// accept beside the names. The pavement captions differ from the names only in
// case, which batch files ignore.
inline constexpr auto ConfigurationCaptions = SpellingsOf(ConfigurationOptions, &ConfigurationOption::caption);

// How batch files say whether the barrier type is selected.
inline constexpr std::array<std::pair<std::string_view, bool>, 8> BarrierSpellings = {{
    {"yes", true},
    {"no", false},
    {"true", true},
    {"false", false},
    {"1", true},
    {"0", false},
    {"y", true},
    {"n", false},
}};

// What spreadsheets write for TRUE and FALSE in their common languages, which
// batch files accept beside the spellings above: German, French, Spanish,
// Italian, Dutch, Portuguese, Swedish, Finnish, Polish.
inline constexpr std::array<std::pair<std::string_view, bool>, 16> SpreadsheetBooleans = {{
    {"WAHR", true},
    {"FALSCH", false},
    {"VRAI", true},
    {"FAUX", false},
    {"VERDADERO", true},
    {"FALSO", false},
    {"VERO", true},
    {"WAAR", true},
    {"ONWAAR", false},
    {"VERDADEIRO", true},
    {"SANT", true},
    {"FALSKT", false},
    {"TOSI", true},
    {"EP\xC3\x84TOSI", false},
    {"PRAWDA", true},
    {"FA\xC5\x81SZ", false},
}};

// The option a name selects: none for the empty name, nothing for an unknown one.
template <typename Value, std::size_t Count>
constexpr std::optional<Value> SelectionNamed(const std::array<std::pair<std::string_view, Value>, Count>& names,
                                              std::string_view name)
{
    if (name.empty())
        return Value::None;
    for (const auto& [candidate, value] : names) {
        if (candidate == name)
            return value;
    }
    return std::nullopt;
}

// The value a batch field spells, whatever its case and surrounding blanks;
// null for a spelling not in the lists. Files mostly repeat one spelling as
// listed, so that is looked for first. (A pointer rather than an optional:
// this runs for every row, and an optional of an enum is written in two parts
// and read back whole, which stalls.)
template <typename Value, std::size_t... Counts>
constexpr const Value* ValueSpelled(std::string_view text,
                                    const std::array<std::pair<std::string_view, Value>, Counts>&... lists)
{
    text = WithoutSurroundingBlanks(text);
    const Value* found = nullptr;
    // Each search stops at its first match, and none runs after one.
    const auto search = [&](const auto& list, auto same) {
        for (const auto& [spelling, value] : list) {
            if (same(spelling, text))
                return &value;
        }
        return static_cast<const Value*>(nullptr);
    };
    const auto exact = [](std::string_view a, std::string_view b) { return a == b; };
    ((found = found != nullptr ? found : search(lists, exact)), ...);
    ((found = found != nullptr ? found : search(lists, EqualIgnoringCase)), ...);
    return found;
}
