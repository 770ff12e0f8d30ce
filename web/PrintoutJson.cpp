/*
 * Serializes laid-out printout pages into the JSON the page renders, and builds the single-site
 * printout from a calculation. PrintoutJson writes a title, then for each page its size, text
 * runs, optional figure and chart boxes and shortened texts. PagePrintoutJson lays out the report
 * page and, where asked, the design sheet, then hands them to PrintoutJson. The corridor printout
 * reuses PrintoutJson with its own pages.
 */
#include "web/PrintoutJson.h"

#include "calculation/ClearSpace.h"
#include "calculation/SiteDesignAids.h"
#include "printout/DesignSheetLayout.h"
#include "printout/ReportPageLayout.h"
#include "web/JsonText.h"

#include <optional>

namespace
{

void AppendBox(std::string& json, const PageBox& box)
{
    json += R"({"x":)";
    AppendJsonNumber(json, box.x);
    json += R"(,"y":)";
    AppendJsonNumber(json, box.y);
    json += R"(,"width":)";
    AppendJsonNumber(json, box.width);
    json += R"(,"height":)";
    AppendJsonNumber(json, box.height);
    json += '}';
}

void AppendRun(std::string& json, const TextRun& run)
{
    json += R"({"text":)";
    AppendJsonString(json, run.text);
    json += R"(,"points":)";
    AppendJsonNumber(json, run.points);
    json += R"(,"bold":)";
    json += run.bold ? "true" : "false";
    json += R"(,"align":)";
    // Only two alignments are written: any alignment other than Centre comes out as "left".
    json += run.align == TextAlign::Centre ? R"("centre")" : R"("left")";
    json += R"(,"x":)";
    AppendJsonNumber(json, run.x);
    json += R"(,"baseline":)";
    AppendJsonNumber(json, run.baseline);
    json += '}';
}

void AppendPage(std::string& json, const PageDescription& page)
{
    json += R"({"width":)";
    AppendJsonNumber(json, page.width);
    json += R"(,"height":)";
    AppendJsonNumber(json, page.height);
    json += R"(,"texts":)";
    AppendJsonList(json, page.texts, AppendRun);
    json += R"(,"figure":)";
    // A page without a figure or chart carries null for it, so every page has the same keys.
    if (page.figure) {
        json += R"({"name":)";
        AppendJsonString(json, FigureName(page.figure->figure));
        json += R"(,"box":)";
        AppendBox(json, page.figure->box);
        json += '}';
    } else {
        json += "null";
    }
    json += R"(,"chart":)";
    if (page.chart)
        AppendBox(json, *page.chart);
    else
        json += "null";
    json += R"(,"shortened":)";
    AppendJsonList(json, page.shortened, AppendJsonString);
    json += '}';
}

}  // namespace

std::string PrintoutJson(const std::string& title, const std::vector<PageDescription>& pages)
{
    std::string json = R"({"title":)";
    AppendJsonString(json, title);
    json += R"(,"pages":)";
    AppendJsonList(json, pages, AppendPage);
    json += '}';
    return json;
}

std::string PagePrintoutJson(const CalculationInputs& inputs, const CalculationFindings& findings,
                             const std::string& projectNumber, std::string_view spaceText, bool designSheet,
                             const PrintableArea& area, const std::string& program, const std::string& printed,
                             std::string_view decimalSeparator)
{
    // Without a shown deflection there is nothing to print, so this gives the JSON literal null.
    if (!findings.deflectionShown())
        return "null";
    std::optional<double> space;
    // The space is parsed only for a design sheet with some text in it. An unreadable space
    // refuses the whole printout with ClearSpaceRefusal's words.
    if (designSheet && !spaceText.empty() && !(space = ClearSpaceFromText(spaceText))) {
        std::string json = R"({"refused":)";
        AppendJsonString(json, ClearSpaceRefusal(spaceText));
        return json + '}';
    }
    // The report page is always first; the design sheet, when asked for, is the second page.
    std::vector<PageDescription> pages = {
        LayOutReportPage(ReportPageOf(inputs, findings, projectNumber, decimalSeparator), area)};
    if (designSheet) {
        std::optional<ClearSpaceFindings> clearSpace;
        // Without a space, the design sheet is laid out with no clear-space findings.
        if (space)
            clearSpace = SiteClearSpace(inputs, findings, *space);
        pages.push_back(LayOutDesignSheet(
            DesignSheetOf(inputs, findings, clearSpace, projectNumber, program, printed, decimalSeparator), area));
    }
    return PrintoutJson(ReportTitle(projectNumber), pages);
}
