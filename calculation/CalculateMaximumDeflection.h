#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"
#include "calculation/CalculationOutcome.h"

#include <string_view>

// The Calculate action without any window: reads the texts, forms the total
// offset, picks the figure, checks the lane count and evaluates the model.
// decimalSeparator is that of the user's locale; it only affects the texts of
// numbers (the result text and the values the notes say were read).
CalculationFindings FindMaximumDeflection(const CalculationInputs& inputs, std::string_view decimalSeparator);

// The same, with the actions the windows carry out for what it found.
CalculationOutcome CalculateMaximumDeflection(const CalculationInputs& inputs, std::string_view decimalSeparator);
