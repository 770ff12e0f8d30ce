/*
 * Gives each design aid of a calculation on its pavement's deflection table. Each function
 * dereferences the findings' numbers and total offset, and the clear space and the chart also
 * dereference the deflection, so all of these must be present.
 */
#include "calculation/SiteDesignAids.h"

#include "calculation/CalculationSteps.h"
#include "calculation/PavementTableOf.h"
#include "model/DeflectionTrace.h"

ClearSpaceFindings SiteClearSpace(const CalculationInputs& inputs, const CalculationFindings& findings, double space)
{
    return FindClearSpace(*findings.numbers, *findings.totalOffset, *findings.deflection,
                          PavementTableOf(inputs.pavement), space);
}

std::string SiteStepsText(const CalculationInputs& inputs, const CalculationFindings& findings)
{
    const SiteNumbers& numbers = *findings.numbers;
    // The steps trace the maximum deflection afresh from the total offset and the design speed,
    // rather than taking findings.deflection.
    const DeflectionTrace trace =
        TraceMaxDeflection(*findings.totalOffset, numbers.designSpeed, PavementTableOf(inputs.pavement));
    return CalculationStepsText(CalculationStepsOf(inputs, numbers, trace));
}

DeflectionChart SiteChart(const CalculationInputs& inputs, const CalculationFindings& findings,
                          const std::optional<ClearSpaceFindings>& clearSpace)
{
    return MakeDeflectionChart(*findings.numbers, *findings.totalOffset, *findings.deflection,
                               PavementTableOf(inputs.pavement), clearSpace);
}
