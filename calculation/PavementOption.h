#pragma once

#include "calculation/CalculationInputs.h"

#include <array>
#include <cstddef>
#include <string_view>

// A pavement as every surface names it: one row, as for the configurations.
struct PavementOption
{
    Pavement value;
    // The command line's name; batch files and the page's address accept it
    // in any case, and so the caption too.
    std::string_view name;
    std::string_view caption;  // the input window's option
    std::string_view reportLine;
};

// The rows in the order of Pavement, none for None.
inline constexpr std::array<PavementOption, 2> PavementOptions = {{
    {.value = Pavement::Asphalt, .name = "asphalt", .caption = "Asphalt", .reportLine = "Pavement Type = Asphalt"},
    {.value = Pavement::Concrete, .name = "concrete", .caption = "Concrete", .reportLine = "Pavement Type = Concrete"},
}};

// The row of a pavement other than None.
constexpr const PavementOption& OptionOf(Pavement pavement)
{
    return PavementOptions[static_cast<std::size_t>(pavement) - 1];
}

static_assert(
    [] {
        for (std::size_t k = 0; k < PavementOptions.size(); ++k) {
            if (static_cast<std::size_t>(PavementOptions[k].value) != k + 1)
                return false;
        }
        return true;
    }(),
    "OptionOf finds a pavement's row by its number");
