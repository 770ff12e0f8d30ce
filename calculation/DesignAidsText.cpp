#include "calculation/DesignAidsText.h"

#include "calculation/CalculationSteps.h"
#include "calculation/ClearSpace.h"
#include "calculation/PavementTableOf.h"
#include "model/DeflectionTrace.h"

std::string DesignAidsText(const CalculationInputs& inputs, const CalculationFindings& findings,
                           std::optional<double> space, bool explain, std::string_view decimalSeparator)
{
    if (!findings.deflectionShown())
        return {};
    const PavementTable& table = PavementTableOf(inputs.pavement);
    std::string text;
    if (space)
        text += ClearSpaceText(
            FindClearSpace(*findings.numbers, *findings.totalOffset, *findings.deflection, table, *space),
            decimalSeparator);
    if (explain) {
        const DeflectionTrace trace = TraceMaxDeflection(*findings.totalOffset, findings.numbers->designSpeed, table);
        text += "Calculation steps:\n" + CalculationStepsText(CalculationStepsOf(inputs, *findings.numbers, trace));
    }
    return text;
}
