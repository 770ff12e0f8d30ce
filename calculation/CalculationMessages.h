#pragma once

#include "calculation/CalculationFindings.h"

#include <string_view>

// The texts of the message boxes a calculation can end with.
inline constexpr std::string_view LaneCountWarningText =
    "Warning!: The number of lanes entered is not equal to the nb of lanes selected";
inline constexpr std::string_view TooManyLanesText =
    "The number of lanes for both divided and undivided roadways should be less than or equal to 5!";
inline constexpr std::string_view OverflowText = "Overflow: the numbers entered are too large to calculate with.";

// What Print says while no result stands for the inputs as they are.
inline constexpr std::string_view NoResultToPrintText = "No result to print: press Calculate Maximum Deflection first.";

// What the window says when the calculation stops.
constexpr std::string_view StopMessage(CalculationStop stop)
{
    return stop == CalculationStop::Overflow ? OverflowText : LaneCountWarningText;
}

// Why a calculation that went through has no deflection: what is not selected.
constexpr std::string_view NotComputedText(const CalculationFindings& findings)
{
    if (findings.pavementMissing && findings.barrierTypeMissing)
        return "Not computed: no pavement type selected and barrier type not selected";
    if (findings.pavementMissing)
        return "Not computed: no pavement type selected";
    if (findings.barrierTypeMissing)
        return "Not computed: barrier type not selected";
    return {};
}

// The message that tells why a calculation shows no deflection; empty when it shows one.
constexpr std::string_view NoDeflectionMessage(const CalculationFindings& findings)
{
    if (findings.stop)
        return StopMessage(*findings.stop);
    if (findings.notComputed())
        return NotComputedText(findings);
    if (findings.tooManyLanes)
        return TooManyLanesText;
    return {};
}
