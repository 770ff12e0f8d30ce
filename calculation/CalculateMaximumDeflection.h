#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"
#include "calculation/CalculationOutcome.h"

#include <string_view>

// The Calculate action without any window: reads the texts, forms the total
// offset, picks the figure, checks the lane count and evaluates the model.
CalculationFindings FindMaximumDeflection(const CalculationInputs& inputs);

// The same, with the actions the windows carry out for what it found, their
// numbers written with the decimal separator of the user's locale.
CalculationOutcome CalculateMaximumDeflection(const CalculationInputs& inputs, std::string_view decimalSeparator);
