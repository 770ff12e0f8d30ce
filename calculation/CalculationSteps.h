#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"
#include "model/DeflectionTrace.h"

#include <optional>
#include <string>
#include <vector>

// One line of a calculation's steps: what it states and, where it states a
// value, the value (its text reads back to the same double) and its unit.
struct CalculationStep
{
    std::string label;
    std::optional<double> value;
    std::string unit;

    friend bool operator==(const CalculationStep&, const CalculationStep&) = default;
};

// The steps by which a checker can redo a calculation by hand, in order: the
// four texts and the numbers read from them, the total offset, the pavement
// table, the rule that applies and its values, the result before and after
// rounding to single precision. trace is the model's evaluation, with a
// result, at the calculation's total offset and design speed with the
// pavement's table.
std::vector<CalculationStep> CalculationStepsOf(const CalculationInputs& inputs, const SiteNumbers& numbers,
                                                const DeflectionTrace& trace);

// The steps one a line, "label = value unit", the values in the shortest text
// that reads back to the same double, with '.' as the decimal point.
std::string CalculationStepsText(const std::vector<CalculationStep>& steps);
