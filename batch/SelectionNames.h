#pragma once

#include "CalculationInputs.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names by which the command line and batch files select the options of
// the input window; an empty name or an absent option selects none.
inline constexpr std::array<std::pair<std::string_view, Configuration>, 5> ConfigurationNames = {{
    {"2-lane-2-way", Configuration::TwoLaneTwoWay},
    {"3-lane-undivided", Configuration::ThreeLaneUndivided},
    {"4-lane-undivided", Configuration::FourLaneUndivided},
    {"5-lane-undivided", Configuration::FiveLaneUndivided},
    {"multilane-divided", Configuration::MultilaneDivided},
}};

inline constexpr std::array<std::pair<std::string_view, Pavement>, 2> PavementNames = {{
    {"asphalt", Pavement::Asphalt},
    {"concrete", Pavement::Concrete},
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
