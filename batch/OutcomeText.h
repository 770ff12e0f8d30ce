#pragma once

#include "calculation/CalculationOutcome.h"

#include <string>

// The actions one a line, in order: "note <text>", "figure <Name>",
// "hide-figures", "result <text>", "message <text>", "show", "end".
std::string OutcomeActionLines(const CalculationOutcome& outcome);

// The messages, the figure and the deflection as a person reads them; a
// calculation that stops says so instead of giving a deflection. The notes are
// not part of it: they are told apart, on standard error.
std::string OutcomePersonText(const CalculationFindings& findings);
