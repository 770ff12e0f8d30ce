#pragma once

#include "calculation/CalculationOutcome.h"

#include <string>
#include <string_view>

// The actions one a line, in order: "note <text>", "figure <Name>",
// "hide-figures", "result <text>" ("result" alone to clear it), "message
// <text>", "show".
std::string OutcomeActionLines(const CalculationOutcome& outcome);

// The figure and the deflection as a person reads them, with the given
// decimal separator; empty where no deflection is shown. The notes and
// messages are not part of it: they are told apart, on standard error.
std::string OutcomePersonText(const CalculationFindings& findings, std::string_view decimalSeparator);
