#pragma once

#include "CalculationOutcome.h"

#include <string>

// The actions one a line, in order: "figure <Name>", "hide-figures",
// "result <text>", "message <text>", "show", "end".
std::string OutcomeActionLines(const CalculationOutcome& outcome);

// The messages, the figure and the deflection as a person reads them; an
// outcome that ends the program says so instead of giving a deflection.
std::string OutcomePersonText(const CalculationOutcome& outcome);
