#pragma once

#include "CalculationInputs.h"

#include <array>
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
