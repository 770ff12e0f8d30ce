#pragma once

#include "batch/SelectionNames.h"

#include <string>
#include <string_view>

// What a field may spell to select each option, as batch files and the web
// page's address read it, and the spellings a refusal lists.

// The option a field selects by any of the spellings in the lists; none when
// it is blank, null when it is none of them.
template <typename Value, std::size_t... Counts>
const Value* OptionSpelled(std::string_view field,
                           const std::array<std::pair<std::string_view, Value>, Counts>&... lists)
{
    static constexpr Value none = Value::None;
    // No spelling is blank: the blank field is looked for only after a miss.
    if (const Value* value = ValueSpelled(field, lists...))
        return value;
    return WithoutSurroundingBlanks(field).empty() ? &none : nullptr;
}

// "2-lane-2-way, ..., in any case, or empty" and the like: what a refusal of
// an unknown spelling says was expected.
std::string ExpectedConfigurationSpellings();
std::string ExpectedPavementSpellings();
std::string ExpectedBarrierSpellings();
