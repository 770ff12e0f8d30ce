#include "web/DesignAids.h"

#include "calculation/ClearSpace.h"
#include "calculation/DesignAidsText.h"
#include "calculation/ResultText.h"
#include "calculation/SiteDesignAids.h"
#include "web/ChartJson.h"
#include "web/JsonText.h"

#include <optional>
#include <vector>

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

// The lines of text as a JSON list, without the empty ones.
void AppendLines(std::string& json, std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end != 0)
            lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    AppendJsonList(json, lines, AppendJsonString);
}

}  // namespace

std::string PageDesignAidsText(const CalculationInputs& inputs, const CalculationFindings& findings,
                               std::string_view spaceText, bool explain, std::string_view decimalSeparator)
{
    if (!findings.deflectionShown())
        return {};
    const std::optional<double> space = ClearSpaceFromText(spaceText);
    // A space that is no number says so where calc would refuse it.
    std::string text;
    if (!spaceText.empty() && !space)
        text =
            "Clear space behind the barrier: \"" + std::string(spaceText) + "\" is not a number of inches, 0 or more\n";
    return text + DesignAidsText(inputs, findings, space, explain, decimalSeparator);
}

std::string PageChartJson(const CalculationInputs& inputs, const CalculationFindings& findings,
                          std::string_view spaceText)
{
    if (!findings.deflectionShown())
        return "null";
    return ChartJson(SiteChart(inputs, findings, ClearSpaceOf(inputs, findings, spaceText)));
}

std::string PageDesignSheetJson(const CalculationInputs& inputs, const CalculationFindings& findings,
                                std::string_view spaceText, std::string_view decimalSeparator)
{
    if (!findings.deflectionShown())
        return "null";
    std::string json = R"({"steps":)";
    AppendLines(json, SiteStepsText(inputs, findings));
    const std::optional<ClearSpaceFindings> clearSpace = ClearSpaceOf(inputs, findings, spaceText);
    json += R"(,"space":)";
    if (clearSpace)
        AppendJsonString(json, SevenDigitText(clearSpace->space, decimalSeparator));
    else
        json += "null";
    json += R"(,"clearSpace":)";
    AppendLines(json, clearSpace ? ClearSpaceText(*clearSpace, decimalSeparator) : std::string());
    json += '}';
    return json;
}
