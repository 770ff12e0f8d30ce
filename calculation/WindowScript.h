#pragma once

#include "calculation/CalculationOutcome.h"

#include <string_view>
#include <vector>

// The actions the windows carry out for what a calculation found, in order:
// the notes, the figure, then the message that stops the calculation, or why
// nothing was computed with the result box cleared, or the result and the
// output window; numbers with the given decimal separator. The one place the
// script is written.
std::vector<CalculationAction> WindowScript(const CalculationFindings& findings, std::string_view decimalSeparator);
