#pragma once

#include "calculation/CalculationFindings.h"

#include <string_view>

// The texts of the message boxes a calculation can end with.
inline constexpr std::string_view LaneCountWarningText =
    "Warning!: The number of lanes entered is not equal to the nb of lanes selected";
inline constexpr std::string_view TooManyLanesText =
    "The number of lanes for both divided and undivided roadways should be less than or equal to 5!";
// Why an overflow stops a calculation, and the window's message, which ends the program.
inline constexpr std::string_view OverflowReasonText = "Overflow: the numbers entered are too large to calculate with.";
inline constexpr std::string_view OverflowText =
    "Overflow: the numbers entered are too large to calculate with. The program will end.";

// What the window says when the calculation stops.
constexpr std::string_view StopMessage(CalculationStop stop)
{
    return stop == CalculationStop::Overflow ? OverflowText : LaneCountWarningText;
}

// Why the calculation stopped, without what the window does about it.
constexpr std::string_view StopReason(CalculationStop stop)
{
    return stop == CalculationStop::Overflow ? OverflowReasonText : LaneCountWarningText;
}
