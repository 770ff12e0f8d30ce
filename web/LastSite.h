#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"

#include <optional>

// What the last site asked about was found to be: the page asks the same site
// for its outcome, design aids, chart and printout in turn, and each is
// written from the one calculation.
class LastSite
{
public:
    // The findings of inputs, calculated only where they differ from the last.
    const CalculationFindings& findings(const CalculationInputs& inputs);

private:
    std::optional<CalculationInputs> inputs_;
    CalculationFindings findings_;
};
