#include "web/DesignAids.h"

#include "calculation/ClearSpace.h"
#include "calculation/DesignAidsText.h"

#include <optional>

std::string PageDesignAidsText(const CalculationInputs& inputs, const CalculationOutcome& outcome,
                               std::string_view spaceText, bool explain, std::string_view decimalSeparator)
{
    if (!outcome.findings.deflectionShown())
        return {};
    const std::optional<double> space = ClearSpaceFromText(spaceText);
    // A space that is no number says so where calc would refuse it.
    std::string text;
    if (!spaceText.empty() && !space)
        text =
            "Clear space behind the barrier: \"" + std::string(spaceText) + "\" is not a number of inches, 0 or more\n";
    return text + DesignAidsText(inputs, outcome.findings, space, explain, decimalSeparator);
}
