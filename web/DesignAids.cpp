/*
 * Builds the page's design-aid text, chart JSON and chart SVG for one site from its inputs and
 * findings, each giving an empty value when no deflection is shown. The clear space arrives as the
 * text that was typed. ClearSpaceOf turns it into clear-space findings only when it reads as a
 * number, so the chart draws its line only then.
 */
#include "web/DesignAids.h"

#include "calculation/ClearSpace.h"
#include "calculation/DesignAidsText.h"
#include "calculation/SiteDesignAids.h"
#include "printout/ChartSvg.h"
#include "web/ChartJson.h"

#include <optional>

namespace
{

// The clear space's findings where spaceText is a number of inches.
std::optional<ClearSpaceFindings> ClearSpaceOf(const CalculationInputs& inputs, const CalculationFindings& findings,
                                               std::string_view spaceText)
{
    const std::optional<double> space = ClearSpaceFromText(spaceText);
    if (!space)
        return std::nullopt;
    return SiteClearSpace(inputs, findings, *space);
}

}  // namespace

std::string PageDesignAidsText(const CalculationInputs& inputs, const CalculationFindings& findings,
                               std::string_view spaceText, bool explain, std::string_view decimalSeparator)
{
    if (!findings.deflectionShown())
        return {};
    // Parsed here rather than through ClearSpaceOf, since DesignAidsText takes the number itself
    // and the message below needs to know that parsing failed.
    const std::optional<double> space = ClearSpaceFromText(spaceText);
    // A space that is no number says so where calc would refuse it.
    std::string text;
    if (!spaceText.empty() && !space)
        text =
            "Clear space behind the barrier: \"" + std::string(spaceText) + "\" is not a number of inches, 0 or more\n";
    return text + DesignAidsText(inputs, findings, space, explain, decimalSeparator);
}

std::string PageChartJson(const CalculationInputs& inputs, const CalculationFindings& findings,
                          std::string_view spaceText, std::string_view decimalSeparator)
{
    if (!findings.deflectionShown())
        return "null";
    // An unreadable space here only leaves the chart without its clear-space line; no message is
    // written.
    return ChartJson(SiteChart(inputs, findings, ClearSpaceOf(inputs, findings, spaceText)), decimalSeparator);
}

std::string PageChartSvg(const CalculationInputs& inputs, const CalculationFindings& findings,
                         std::string_view spaceText, std::string_view decimalSeparator, double width, double height)
{
    if (!findings.deflectionShown())
        return {};
    return ChartSvg(DescribeChart(SiteChart(inputs, findings, ClearSpaceOf(inputs, findings, spaceText)), width, height,
                                  decimalSeparator));
}
