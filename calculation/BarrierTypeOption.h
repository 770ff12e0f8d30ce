#pragma once

#include <array>
#include <string_view>

// A barrier type as the window and the report name it. There is one, which
// is selected or not (CalculationInputs::barrierTypeSelected); batch files
// and the address say which with a yes or a no, never with its name.
struct BarrierTypeOption
{
    std::string_view caption;  // the input window's option
    std::string_view reportLine;
};

inline constexpr std::array<BarrierTypeOption, 1> BarrierTypeOptions = {{
    {.caption = "KELDA F-Type (NJ)", .reportLine = "PCB Type = KELDA F-Type "},
}};
