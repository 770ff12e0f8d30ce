#pragma once

#include "calculation/CalculationInputs.h"
#include "calculation/CalculationOutcome.h"

#include <string_view>

// The Calculate action without any window: reads the texts, forms the total
// offset, picks the figure, checks the lane count, evaluates the model and
// lists what the windows must do. decimalSeparator is that of the user's
// locale; it only affects the result text.
CalculationOutcome CalculateMaximumDeflection(const CalculationInputs& inputs, std::string_view decimalSeparator);
