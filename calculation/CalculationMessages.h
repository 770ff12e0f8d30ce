#pragma once

#include <string_view>

// The texts of the message boxes a calculation can end with.
inline constexpr std::string_view LaneCountWarningText =
    "Warning!: The number of lanes entered is not equal to the nb of lanes selected";
inline constexpr std::string_view TooManyLanesText =
    "The number of lanes for both divided and undivided roadways should be less than or equal to 5!";
inline constexpr std::string_view OverflowText =
    "Overflow: the numbers entered are too large to calculate with. The program will end.";
