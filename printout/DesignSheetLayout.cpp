#include "printout/DesignSheetLayout.h"

#include "calculation/ResultText.h"
#include "calculation/SiteDesignAids.h"
#include "printout/PageBuilder.h"
#include "printout/PageScaling.h"
#include "printout/TextMeasure.h"

#include <algorithm>
#include <limits>

namespace
{

constexpr double Left = 10;           // mm, and as much on the right
constexpr double ColumnGap = 6;       // mm
constexpr double SignatureRoom = 14;  // mm, at the foot of the page
constexpr double MinChartHeight = 60;
constexpr double MinScale = 0.25;  // below it nothing could be read
constexpr TextStyle Title{12, true};
constexpr TextStyle Heading{9, true};
constexpr TextStyle Body{9, false};
constexpr TextStyle Step{7.5, false};
constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();

// Lines wrapped to the text's width, as many as they take; gives the top of
// the line after them.
double PrintWrapped(PageBuilder& sheet, const std::string& text, TextStyle style, double top)
{
    for (const std::string& line : WrapLines(text, sheet.width() - 2 * Left, style, Unlimited).lines)
        top = sheet.text(line, style, Left, top);
    return top;
}

// The lines of text, without the empty ones.
std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end != 0)
            lines.emplace_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

PageDescription LayOutSheet(const DesignSheetContent& content, const PrintableArea& area)
{
    PageBuilder sheet(area);
    double y = sheet.centred("DESIGN SHEET", Title, 5);

    // The project number after its label, on two lines at the most.
    const std::string label = "Project Number :  ";
    const double numberLeft = Left + TextWidth(label, Heading);
    const Wrapped number = WrapLines(content.projectNumber, area.width - Left - numberLeft, Heading, 2);
    sheet.text(label, Heading, Left, y + 1);
    double top = y + 1;
    for (const std::string& line : number.lines)
        top = sheet.text(line, Heading, numberLeft, top);
    if (number.shortened)
        sheet.shortened("Project Number");
    y = std::max(top, y + 1 + LineSpacing(Heading));

    y = sheet.text("Maximum deflection = " + content.resultText + " in", Heading, Left, y);
    y = sheet.text("Printed by " + content.program + " on " + content.printed, Body, Left, y);

    y = sheet.text("CALCULATION STEPS", Heading, Left, y + 2);
    const double textWidth = area.width - 2 * Left;
    const double columnWidth = (textWidth - ColumnGap) / 2;
    std::vector<std::vector<std::string>> steps;
    std::size_t total = 0;
    for (const std::string& step : content.steps) {
        steps.push_back(WrapLines(step, columnWidth, Step, Unlimited, "    ").lines);
        total += steps.back().size();
    }
    // Whole steps to a column, the first about half of the lines.
    const double stepsTop = y;
    const double lineHeight = LineSpacing(Step);
    std::size_t row = 0;
    std::size_t rows = 0;
    double x = Left;
    for (const std::vector<std::string>& step : steps) {
        if (x == Left && row > 0 && row + step.size() > (total + 1) / 2) {
            x = Left + columnWidth + ColumnGap;
            row = 0;
        }
        for (const std::string& line : step)
            sheet.text(line, Step, x, stepsTop + static_cast<double>(row++) * lineHeight);
        rows = std::max(rows, row);
    }
    y = stepsTop + static_cast<double>(rows) * lineHeight;

    if (content.space) {
        y = sheet.text("CLEAR SPACE BEHIND THE BARRIER", Heading, Left, y + 2);
        y = PrintWrapped(sheet, "Clear space = " + *content.space + " in", Body, y);
        for (const std::string& line : content.clearSpace)
            y = PrintWrapped(sheet, line, Body, y);
    }

    // The chart fills the room left, no taller than about square.
    const double foot = area.height - SignatureRoom;
    const double chartHeight = std::max(MinChartHeight, std::min(textWidth * 0.85, foot - y - 3));
    sheet.description().chart = PageBox{Left, y + 2, textWidth, chartHeight};

    sheet.text("Checked by: ______________________________      Date: ______________", Body, Left, foot + 5);
    return std::move(sheet.description());
}

// Whether the sheet's texts stay within the margins and the chart has its
// least height above the checker's line.
bool Fits(const PageDescription& sheet, const PrintableArea& area)
{
    return RightmostEdge(sheet) <= area.width - Left + 1e-9 &&
           sheet.chart->y + sheet.chart->height + 1 <= area.height - SignatureRoom + 1e-9;
}

}  // namespace

DesignSheetContent DesignSheetOf(const CalculationInputs& inputs, const CalculationFindings& findings,
                                 const std::optional<ClearSpaceFindings>& clearSpace, std::string projectNumber,
                                 std::string program, std::string printed, std::string_view decimalSeparator)
{
    DesignSheetContent content;
    content.projectNumber = std::move(projectNumber);
    content.program = std::move(program);
    content.printed = std::move(printed);
    if (findings.deflection)
        content.resultText = ResultText(*findings.deflection, decimalSeparator);
    content.steps = Lines(SiteStepsText(inputs, findings));
    if (clearSpace) {
        content.space = SevenDigitText(clearSpace->space, decimalSeparator);
        content.clearSpace = Lines(ClearSpaceText(*clearSpace, decimalSeparator));
    }
    return content;
}

PageDescription LayOutDesignSheet(const DesignSheetContent& content, const PrintableArea& area)
{
    PageDescription sheet = LayOutSheet(content, area);
    if (Fits(sheet, area))
        return sheet;
    // Small paper: the largest scale at which the whole sheet fits, found by
    // halving; the steps wrap less as the page drawn on grows.
    const auto at = [&area](double scale) {
        return PrintableArea{area.width / scale, area.height / scale, area.landscape};
    };
    double fits = MinScale;
    double fails = 1;
    for (int step = 0; step < 20; ++step) {
        const double scale = (fits + fails) / 2;
        if (Fits(LayOutSheet(content, at(scale)), at(scale)))
            fits = scale;
        else
            fails = scale;
    }
    return Scaled(LayOutSheet(content, at(fits)), 0, fits, area);
}
