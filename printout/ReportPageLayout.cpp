#include "printout/ReportPageLayout.h"

#include "calculation/BarrierTypeOption.h"
#include "calculation/ConfigurationOption.h"
#include "calculation/PavementOption.h"
#include "calculation/ResultText.h"
#include "printout/FigureSizes.h"
#include "printout/PageBuilder.h"
#include "printout/PageScaling.h"
#include "printout/ReportFigure.h"
#include "printout/TextMeasure.h"

#include <algorithm>

namespace
{

constexpr double Left = 20;  // mm, every left-aligned line
constexpr double FigureTop = 140;
// The columns of a Letter page's whole width; wider paper centres them, so
// that the figure stays under the lines it belongs to.
constexpr double ColumnsWidth = 215.9;
// The least room a page keeps below the lines for the figure; a shorter page
// is drawn smaller as a whole.
constexpr double FigureRoom = 40;
constexpr TextStyle Bold{12, true};
constexpr TextStyle Regular{12, false};
constexpr TextStyle Small{9, false};
constexpr std::string_view ProjectLabel = "Project Number :  ";

// The project number after its label, on as many as two lines at y 5 and 10,
// each starting where the label ends.
void ProjectNumber(PageBuilder& page, const std::string& number)
{
    const std::string whole = std::string(ProjectLabel) + number;
    if (Left + TextWidth(whole, Bold) <= page.width()) {
        page.text(whole, Bold, Left, 5);
        return;
    }
    page.text(std::string(ProjectLabel), Bold, Left, 5);
    const double x = Left + TextWidth(ProjectLabel, Bold);
    const Wrapped lines = WrapLines(number, page.width() - x, Bold, 2);
    double top = 5;
    for (const std::string& line : lines.lines) {
        page.text(line, Bold, x, top);
        top += 5;
    }
    if (lines.shortened)
        page.shortened("Project Number");
}

// An input line: its label, the text as typed and what follows it (the unit,
// the value read); where it is too long, the typed text is cut and what
// follows it stays whole.
void InputLine(PageBuilder& page, InputBox box, std::string_view label, const std::string& typed,
               const std::string& after, double top)
{
    const double width = page.width() - Left;
    const Fitted fitted =
        FitWithEllipsis(typed, width - TextWidth(label, Regular) - TextWidth(after, Regular), Regular);
    std::string line = std::string(label) + fitted.text + after;
    bool shortened = fitted.shortened;
    if (TextWidth(line, Regular) > width) {
        // Not even the label and what follows fit: the line itself is cut.
        const Fitted whole = FitWithEllipsis(std::string(label) + typed + after, width, Regular);
        line = whole.text;
        shortened = whole.shortened;
    }
    page.text(std::move(line), Regular, Left, top);
    if (shortened)
        page.shortened(InputBoxLabel(box));
}

// The page on columns of the area's width, the figure at its natural size
// where it fits and scaled down, keeping its proportions, to end within the
// area where it does not.
PageDescription LayOutColumns(const ReportPageContent& content, const PrintableArea& area)
{
    PageBuilder page(area);
    ProjectNumber(page, content.projectNumber);

    // The heading sits one empty line below y 15.
    page.centred("INPUT PARAMETERS", Bold, 15 + LineSpacing(Bold));

    const auto text = [&content](InputBox box) { return content.texts[static_cast<std::size_t>(box)]; };
    const auto readAs = [&content](InputBox box) {
        const std::string& value = content.readAs[static_cast<std::size_t>(box)];
        return value.empty() ? std::string() : " (read as " + value + ")";
    };
    InputLine(page, InputBox::LaneCount, "Number of Lanes = ", text(InputBox::LaneCount), readAs(InputBox::LaneCount),
              30);
    InputLine(page, InputBox::LaneWidth, "Lane Width (w)= ", text(InputBox::LaneWidth),
              " ft" + readAs(InputBox::LaneWidth), 40);
    InputLine(page, InputBox::BarrierOffset, "Barrier Offset (L2) = ", text(InputBox::BarrierOffset),
              " ft" + readAs(InputBox::BarrierOffset), 50);
    InputLine(page, InputBox::DesignSpeed, "Design Speed = ", text(InputBox::DesignSpeed),
              std::string(" Mph") + (content.designSpeedBeyondTables ? " (extrapolated)" : "") +
                  readAs(InputBox::DesignSpeed),
              60);

    if (content.configuration != Configuration::None) {
        const ConfigurationOption& option = OptionOf(content.configuration);
        page.text(std::string(option.reportLine), Regular, Left, 70);
        if (content.figure) {
            const FigurePixels pixels = FigureSize(*content.figure);
            PageBox box{option.reportFigureLeft, FigureTop, pixels.width * MmPerFigurePixel,
                        pixels.height * MmPerFigurePixel};
            const double scale =
                std::max(0.0, std::min({1.0, (area.width - box.x) / box.width, (area.height - box.y) / box.height}));
            box.width *= scale;
            box.height *= scale;
            page.description().figure = FigurePlacement{*content.figure, box};
        }
    }

    if (content.pavement != Pavement::None)
        page.text(std::string(OptionOf(content.pavement).reportLine), Regular, Left, 80);

    if (content.barrierTypeSelected)
        page.text(std::string(BarrierTypeOptions[0].reportLine), Regular, Left, 90);

    page.centred("OUTPUT PARAMETERS", Bold, 110);
    page.text("The maximum PCB deflection = " + content.resultText + " in", Bold, Left, 120);

    if (!content.totalOffsetBeyondTables.empty())
        page.text("Total offset D = " + content.totalOffsetBeyondTables +
                      " ft lies beyond the tables' 8 to 62 ft: extrapolated.",
                  Small, Left, 127);
    return std::move(page.description());
}

}  // namespace

ReportPageContent ReportPageOf(const CalculationInputs& inputs, const CalculationFindings& findings,
                               std::string projectNumber, std::string_view decimalSeparator)
{
    ReportPageContent content;
    content.projectNumber = std::move(projectNumber);
    for (std::size_t k = 0; k < InputBoxCount; ++k)
        content.texts[k] = inputs.text(static_cast<InputBox>(k));
    content.configuration = inputs.configuration;
    content.pavement = inputs.pavement;
    content.barrierTypeSelected = inputs.barrierTypeSelected;
    if (const std::optional<float> deflection = findings.shownDeflection())
        content.resultText = ResultText(*deflection, decimalSeparator);
    for (const ReadingNote& note : findings.notes)
        content.readAs[static_cast<std::size_t>(note.box)] = SevenDigitText(note.valueRead, decimalSeparator);
    for (const RangeNote& note : findings.rangeNotes) {
        if (note.quantity == RangeNote::Quantity::TotalOffset)
            content.totalOffsetBeyondTables = SevenDigitText(note.value, decimalSeparator);
        else
            content.designSpeedBeyondTables = true;
    }
    content.figure = ReportFigure(inputs.configuration, findings.shownFigure());
    return content;
}

PageDescription LayOutReportPage(const ReportPageContent& content, const PrintableArea& area)
{
    // Lines that cannot be shortened, and the figure's least room, may need
    // more than the paper has: then the whole page is drawn smaller.
    PageDescription natural = LayOutColumns(content, {std::min(area.width, ColumnsWidth), area.height, area.landscape});
    const double needed = content.figure && content.configuration != Configuration::None
                              ? std::max(LowestEdge(natural), FigureTop + FigureRoom)
                              : LowestEdge(natural);
    const double scale = std::min({1.0, area.width / RightmostEdge(natural), area.height / needed});
    if (scale == 1) {
        // Laid out as it is drawn: only centred.
        const double shift = (area.width - natural.width) / 2;
        return Scaled(std::move(natural), shift, 1, area);
    }
    const PrintableArea drawn{area.width / scale, area.height / scale, area.landscape};
    const double columns = std::min(drawn.width, ColumnsWidth);
    return Scaled(LayOutColumns(content, {columns, drawn.height, area.landscape}), (drawn.width - columns) / 2, scale,
                  area);
}

std::string ReportTitle(std::string_view subject)
{
    std::string title = "PCB deflection report";
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!subject.empty() && blank(subject.front()))
        subject.remove_prefix(1);
    while (!subject.empty() && blank(subject.back()))
        subject.remove_suffix(1);
    if (!subject.empty())
        title += " \u2013 " + std::string(subject);
    return title;
}
