/*
 * Builds the text that follows a result: the clear-space text when a space is given, then the
 * steps when explain is set, in that order.
 */
#include "calculation/DesignAidsText.h"

#include "calculation/ClearSpace.h"
#include "calculation/SiteDesignAids.h"

std::string DesignAidsText(const CalculationInputs& inputs, const CalculationFindings& findings,
                           std::optional<double> space, bool explain, std::string_view decimalSeparator)
{
    // Empty even when a space or explain was asked for.
    if (!findings.deflectionShown())
        return {};
    std::string text;
    if (space)
        text += ClearSpaceText(SiteClearSpace(inputs, findings, *space), decimalSeparator);
    if (explain)
        text += "Calculation steps:\n" + SiteStepsText(inputs, findings);
    return text;
}
