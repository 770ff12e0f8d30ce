#pragma once

#include "calculation/CalculationInputs.h"
#include "calculation/Figure.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// A highway configuration as every surface names it and as the calculation
// and the report use it: one row, so that a window, the report, the command
// line and the page never disagree on an option.
struct ConfigurationOption
{
    Configuration value;
    // The command line's name; batch files and the page's address accept it
    // and the caption, in any case.
    std::string_view name;
    std::string_view caption;  // the input window's option
    std::string_view reportLine;
    int requiredLanes;  // 0 where any lane count will do
    // None for the divided highway, whose figure is that of its lanes per direction.
    std::optional<Figure> figure;
    double reportFigureLeft;  // mm, where the report's figure starts
};

// The rows in the order of Configuration, none for None.
inline constexpr std::array<ConfigurationOption, 5> ConfigurationOptions = {{
    {.value = Configuration::TwoLaneTwoWay,
     .name = "2-lane-2-way",
     .caption = "2 Lane 2 Way",
     .reportLine = "Highway Config. = 2 Lane 2 Way",
     .requiredLanes = 2,
     .figure = Figure::Pic1,
     .reportFigureLeft = 15},
    {.value = Configuration::ThreeLaneUndivided,
     .name = "3-lane-undivided",
     .caption = "3 Lane Undivided",
     .reportLine = "Highway Config. = 3 Lane Undivided",
     .requiredLanes = 3,
     .figure = Figure::Pic2,
     .reportFigureLeft = 55},
    {.value = Configuration::FourLaneUndivided,
     .name = "4-lane-undivided",
     .caption = "4 Lane Undivided",
     .reportLine = "Highway Config. = 4 Lane Undivided",
     .requiredLanes = 4,
     .figure = Figure::Pic3,
     .reportFigureLeft = 55},
    {.value = Configuration::FiveLaneUndivided,
     .name = "5-lane-undivided",
     .caption = "5 Lane Undivided",
     .reportLine = "Highway Config. = 5 Lane Undivided",
     .requiredLanes = 5,
     .figure = Figure::Pic4,
     .reportFigureLeft = 55},
    {.value = Configuration::MultilaneDivided,
     .name = "multilane-divided",
     .caption = "Multilane Divided",
     .reportLine = "Highway Config. = MultiLane Divided",
     .requiredLanes = 0,
     .figure = std::nullopt,
     .reportFigureLeft = 10},
}};

// The row of a configuration other than None.
constexpr const ConfigurationOption& OptionOf(Configuration configuration)
{
    return ConfigurationOptions[static_cast<std::size_t>(configuration) - 1];
}

static_assert(
    [] {
        for (std::size_t k = 0; k < ConfigurationOptions.size(); ++k) {
            if (static_cast<std::size_t>(ConfigurationOptions[k].value) != k + 1)
                return false;
        }
        return true;
    }(),
    "OptionOf finds a configuration's row by its number");
