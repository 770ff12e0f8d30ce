#pragma once

#include "calculation/CalculationOutcome.h"

#include <string>
#include <string_view>

// A calculation's outcome as the page reads it, in JSON: the actions in order
// ({"kind": "figure", "figure": "M3"}, {"kind": "result", "text": "27.97996"},
// with the kinds of the command line's action lines), the result text the
// output window ends up holding, the notes (reading, then range), what each
// number box was read as where its text was not read whole, the figure shown,
// and the number box to correct (InputBox's order) when the calculation
// stopped; numbers with decimalSeparator, as the actions have them.
std::string OutcomeJson(const CalculationOutcome& outcome, std::string_view decimalSeparator);
