#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"

#include <optional>
#include <string>
#include <string_view>

// What follows a calculation's result where asked for, as calc writes it:
// with a clear space behind the barrier (in), its verdict and scans, the
// numbers with decimalSeparator; with explain, the calculation's steps. Empty
// where no deflection is shown.
std::string DesignAidsText(const CalculationInputs& inputs, const CalculationFindings& findings,
                           std::optional<double> space, bool explain, std::string_view decimalSeparator);
