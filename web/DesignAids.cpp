#include "web/DesignAids.h"

#include "calculation/CalculationSteps.h"
#include "calculation/ClearSpace.h"
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/DeflectionTrace.h"

#include <optional>

std::string DesignAidsText(const CalculationInputs& inputs, const CalculationOutcome& outcome,
                           std::string_view spaceText, bool explain, std::string_view decimalSeparator)
{
    const CalculationFindings& findings = outcome.findings;
    if (!findings.deflectionShown())
        return {};
    const PavementTable& table = inputs.pavement == Pavement::Concrete ? ConcreteTable : AsphaltTable;
    std::string text;
    if (!spaceText.empty()) {
        const std::optional<double> space = ClearSpaceFromText(spaceText);
        text += space ? ClearSpaceText(FindClearSpace(*findings.numbers, *findings.totalOffset, *findings.deflection,
                                                      table, *space),
                                       decimalSeparator)
                      : "Clear space behind the barrier: \"" + std::string(spaceText) +
                            "\" is not a number of inches, 0 or more\n";
    }
    if (explain) {
        const DeflectionTrace trace = TraceMaxDeflection(*findings.totalOffset, findings.numbers->designSpeed, table);
        text += "Calculation steps:\n" + CalculationStepsText(CalculationStepsOf(inputs, *findings.numbers, trace));
    }
    return text;
}
