/*
 * Tests where LayOutReportPage puts each report line and the figure for given content and a
 * printable area. Site() gives the base content that each test changes. Find() and StyleOf() let
 * runs be located and measured. ExpectWithinTheArea() checks bounds against the page's own width
 * and height. The tests cover fixed positions on A4, wrapping and cutting of the project number,
 * cutting of long inputs, figure scaling across papers and orientations, and the window title from
 * ReportTitle.
 */
#include "printout/ReportPageLayout.h"
#include "calculation/ConfigurationOption.h"
#include "printout/FigureSizes.h"
#include "printout/TextMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

constexpr double Margins = 2 * 10 * 25.4 / 72;  // 10 pt a side
// About 202.94 by 289.94 mm; the landscape versions swap the paper's sides before the 7.06 mm
// comes off.
constexpr PrintableArea A4Portrait{210 - Margins, 297 - Margins, false};
constexpr PrintableArea A4Landscape{297 - Margins, 210 - Margins, true};
constexpr PrintableArea LetterLandscape{279.4 - Margins, 215.9 - Margins, true};
// The report's full-size 12-point styles; a page drawn smaller shows it in the runs' point sizes.
constexpr TextStyle Bold{12, true};
constexpr TextStyle Regular{12, false};

// The four texts are, in order, lane count, lane width, barrier offset and design speed, as the
// lines at 249 to 252 show.
ReportPageContent Site(Configuration configuration = Configuration::TwoLaneTwoWay)
{
    ReportPageContent content;
    content.projectNumber = "P-17";
    content.texts = {"2", "12", "2", "60"};
    content.configuration = configuration;
    content.pavement = Pavement::Asphalt;
    content.barrierTypeSelected = true;
    content.resultText = "35.89044";
    return content;
}

// Returns the first match in page order, or nullptr when there is none.
const TextRun* Find(const PageDescription& page, const std::string& start)
{
    const auto found =
        std::ranges::find_if(page.texts, [&start](const TextRun& run) { return run.text.starts_with(start); });
    return found == page.texts.end() ? nullptr : &*found;
}

TextStyle StyleOf(const TextRun& run)
{
    return {run.points, run.bold};
}

// Bounds come from the page itself, so this relies on the page being as large as the area (checked
// at 429 and 430). For the figure, only the right and bottom edges are checked.
void ExpectWithinTheArea(const PageDescription& page)
{
    for (const TextRun& run : page.texts) {
        EXPECT_GE(run.x, 0) << run.text;
        EXPECT_LE(run.x + TextWidth(run.text, StyleOf(run)), page.width + 1e-9) << run.text;
        EXPECT_LE(run.baseline, page.height) << run.text;
    }
    if (page.figure) {
        EXPECT_LE(page.figure->box.x + page.figure->box.width, page.width + 1e-9);
        EXPECT_LE(page.figure->box.y + page.figure->box.height, page.height + 1e-9);
    }
}

// Every line where the report has always put it: tops at fixed places, the
// baseline one ascent below; the headings centred.
TEST(ReportPageLayout, LinesStayWhereTheyWere)
{
    ReportPageContent content = Site();
    // A read-as value adds "(read as 12)" after the lane width's unit.
    content.readAs[1] = "12";
    content.figure = Figure::Pic1;
    // These add the 9-point note under the result and "(extrapolated)" after the design speed.
    content.totalOffsetBeyondTables = "104";
    content.designSpeedBeyondTables = true;
    const PageDescription page = LayOutReportPage(content, A4Portrait);
    const struct
    {
        const char* text;
        double x;
        double top;
        TextStyle style;
    } lines[] = {
        {"Project Number :  P-17", 20, 5, Bold},
        {"Number of Lanes = 2", 20, 30, Regular},
        {"Lane Width (w)= 12 ft (read as 12)", 20, 40, Regular},
        {"Barrier Offset (L2) = 2 ft", 20, 50, Regular},
        {"Design Speed = 60 Mph (extrapolated)", 20, 60, Regular},
        {"Highway Config. = 2 Lane 2 Way", 20, 70, Regular},
        {"Pavement Type = Asphalt", 20, 80, Regular},
        {"PCB Type = KELDA F-Type ", 20, 90, Regular},
        {"The maximum PCB deflection = 35.89044 in", 20, 120, Bold},
        {"Total offset D = 104 ft lies beyond the tables' 8 to 62 ft: extrapolated.", 20, 127, TextStyle{9, false}},
    };
    // The two extra runs are the centred headings, so no other run is drawn.
    ASSERT_EQ(page.texts.size(), std::size(lines) + 2);
    for (const auto& line : lines) {
        const TextRun* run = Find(page, line.text);
        ASSERT_TRUE(run) << line.text;
        EXPECT_EQ(run->text, line.text);
        EXPECT_DOUBLE_EQ(run->x, line.x) << line.text;
        // Each listed top plus the style's ascent gives the baseline.
        EXPECT_DOUBLE_EQ(run->baseline, line.top + Ascent(line.style)) << line.text;
        EXPECT_EQ(run->points, line.style.points) << line.text;
        EXPECT_EQ(run->bold, line.style.bold) << line.text;
    }
    const TextRun* input = Find(page, "INPUT PARAMETERS");
    const TextRun* output = Find(page, "OUTPUT PARAMETERS");
    ASSERT_TRUE(input && output);
    // The input heading's top is one bold line below 15; the output heading's top is at 110.
    EXPECT_DOUBLE_EQ(input->baseline, 15 + LineSpacing(Bold) + Ascent(Bold));
    EXPECT_DOUBLE_EQ(output->baseline, 110 + Ascent(Bold));
    for (const TextRun* heading : {input, output}) {
        EXPECT_EQ(heading->align, TextAlign::Centre);
        // x twice plus the width equal to the page width means equal room on both sides.
        EXPECT_NEAR(heading->x * 2 + TextWidth(heading->text, Bold), page.width, 1e-9);
    }
    ASSERT_TRUE(page.figure);
    EXPECT_EQ(page.figure->figure, Figure::Pic1);
    // A portrait A4 page keeps the figure at its natural size: its pixel size times
    // MmPerFigurePixel.
    EXPECT_EQ(page.figure->box, (PageBox{15, 140, 687 * MmPerFigurePixel, 75 * MmPerFigurePixel}));
    EXPECT_TRUE(page.shortened.empty());
}

// A long project number: on two lines at the most, each starting where the
// label ends, the rest cut with "…", a clear gap above the heading.
TEST(ReportPageLayout, ALongProjectNumberTakesTwoLinesAtTheMost)
{
    // This number needs two lines but no more and is not cut; tripled, it must end with an
    // ellipsis (checked at 323).
    const std::string number = "I-95 NB MP 12.4-18.9 Stage 2B Temporary Barrier Layout Sheet TC-14 Rev 3 Contract "
                               "2024-117 Addendum 4";
    for (const PrintableArea& area : {A4Portrait, A4Landscape}) {
        for (const std::string& text : {number, number + " " + number + " " + number}) {
            ReportPageContent content = Site();
            content.projectNumber = text;
            const PageDescription page = LayOutReportPage(content, area);
            ExpectWithinTheArea(page);
            const double labelWidth = TextWidth("Project Number :  ", Bold);
            // Columns as wide as a Letter page's, centred on wider paper.
            const double columns = std::min(area.width, 215.9);
            // Half the surplus width plus 20 mm. A4 landscape gives (289.94 - 215.9) / 2 + 20,
            // about 57.02; A4 portrait has no surplus, so 20.
            const double left = (area.width - columns) / 2 + 20;
            std::vector<const TextRun*> numberLines;
            for (const TextRun& run : page.texts) {
                // The bold ascent is about 3.93 mm, so the label and number lines have baselines
                // near 8.93 and 13.93; the heading lies lower, past 15.
                if (run.baseline < 15)
                    numberLines.push_back(&run);
            }
            // Compares the 20 mm start plus the label and the whole number with the column width.
            const bool wraps = 20 + TextWidth("Project Number :  " + text, Bold) > columns;
            if (!wraps) {
                ASSERT_EQ(numberLines.size(), 1u);
                continue;
            }
            ASSERT_GE(numberLines.size(), 2u);
            // The label plus at most two number lines.
            ASSERT_LE(numberLines.size(), 3u);
            EXPECT_EQ(numberLines[0]->text, "Project Number :  ");
            for (std::size_t k = 1; k < numberLines.size(); ++k) {
                EXPECT_DOUBLE_EQ(numberLines[k]->x, left + labelWidth);
                // The first number line shares the label's top of 5; each later one is 5 mm lower.
                EXPECT_DOUBLE_EQ(numberLines[k]->baseline, 5 + 5 * static_cast<double>(k - 1) + Ascent(Bold));
            }
            const TextRun* heading = Find(page, "INPUT PARAMETERS");
            // A line's bottom is its top (baseline minus ascent) plus the bold line spacing.
            const double lastBottom = numberLines.back()->baseline - Ascent(Bold) + LineSpacing(Bold);
            EXPECT_GE(heading->baseline - Ascent(Bold) - lastBottom, 4.9);
            const bool cut = numberLines.back()->text.ends_with("\u2026");
            EXPECT_EQ(cut, !page.shortened.empty());
            EXPECT_EQ(cut, text.size() > number.size()) << numberLines.back()->text;
        }
    }
}

// An input text too long for its line is cut, and its unit and the value
// read stay whole after it.
TEST(ReportPageLayout, ACutInputKeepsItsUnitAndValueRead)
{
    ReportPageContent content = Site();
    // A lane width of 304 characters and a design speed of 200 digits, both far too long for a
    // line.
    content.texts[1] = "12,5" + std::string(300, '0');
    content.readAs[1] = "12";
    content.texts[3] = std::string(200, '6');
    content.designSpeedBeyondTables = true;
    const PageDescription page = LayOutReportPage(content, A4Portrait);
    ExpectWithinTheArea(page);
    const TextRun* width = Find(page, "Lane Width (w)= 12,5");
    const TextRun* speed = Find(page, "Design Speed = 666");
    ASSERT_TRUE(width && speed);
    // The ellipsis goes between the cut value and the unit, so the unit and the read-as note
    // remain whole.
    EXPECT_TRUE(width->text.ends_with("0\u2026 ft (read as 12)")) << width->text;
    EXPECT_TRUE(speed->text.ends_with("6\u2026 Mph (extrapolated)")) << speed->text;
    // The shortened list names the cut fields by label, in page order.
    EXPECT_EQ(page.shortened, (std::vector<std::string>{"Lane Width (w)", "Design Speed (Vd)"}));
}

// In landscape a figure taller than the room below y 140 is scaled down to end
// within the margins, keeping its proportions; portrait pages are unchanged.
TEST(ReportPageLayout, TallFiguresFitALandscapePage)
{
    const struct
    {
        Configuration configuration;
        Figure figure;
    } cases[] = {
        {Configuration::TwoLaneTwoWay, Figure::Pic1},
        {Configuration::ThreeLaneUndivided, Figure::Pic2},
        {Configuration::FourLaneUndivided, Figure::Pic3},
        {Configuration::FiveLaneUndivided, Figure::Pic4},
    };
    for (const auto& c : cases) {
        // The figure's natural size in mm is its pixel size times MmPerFigurePixel.
        const FigurePixels pixels = FigureSize(c.figure);
        const double naturalWidth = pixels.width * MmPerFigurePixel;
        const double naturalHeight = pixels.height * MmPerFigurePixel;
        ReportPageContent content = Site(c.configuration);
        content.figure = c.figure;
        const PageDescription portrait = LayOutReportPage(content, A4Portrait);
        ASSERT_TRUE(portrait.figure);
        EXPECT_DOUBLE_EQ(portrait.figure->box.width, naturalWidth);
        EXPECT_DOUBLE_EQ(portrait.figure->box.height, naturalHeight);
        for (const PrintableArea& area : {A4Landscape, LetterLandscape}) {
            const PageDescription page = LayOutReportPage(content, area);
            ASSERT_TRUE(page.figure);
            const PageBox& box = page.figure->box;
            ExpectWithinTheArea(page);
            // The figure keeps its top at 140 even when it shrinks, and is made smaller rather
            // than moved up.
            EXPECT_DOUBLE_EQ(box.y, 140);
            EXPECT_NEAR(box.width / box.height, naturalWidth / naturalHeight, 1e-9);
            // On A4 landscape the area is about 202.94 mm high, so any figure more than about
            // 62.94 mm tall shrinks.
            const bool tall = 140 + naturalHeight > area.height;
            EXPECT_EQ(box.height < naturalHeight, tall);
            if (tall) {
                EXPECT_DOUBLE_EQ(box.y + box.height, area.height);
            }
        }
    }
}

struct Paper
{
    const char* name;
    double width;  // mm, portrait
    double height;
};

// Every word and the figure within the printable area of any paper, either
// way up: the lines where they stand on Letter and A4, on columns centred on
// wider paper with the figure under them; a figure too wide or too tall for
// its room scaled down, keeping its proportions, just enough to fit; a page
// too short for the lines and the figure's room drawn smaller as a whole.
TEST(ReportPageLayout, EveryPaperEitherWayUp)
{
    const Paper papers[] = {
        {"A5", 148, 210},         {"A4", 210, 297},        {"A3", 297, 420},
        {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6}, {"Tabloid", 279.4, 431.8},
    };
    const struct
    {
        Configuration configuration;
        Figure figure;
    } sites[] = {
        {Configuration::TwoLaneTwoWay, Figure::Pic1},     {Configuration::ThreeLaneUndivided, Figure::Pic2},
        {Configuration::FourLaneUndivided, Figure::Pic3}, {Configuration::FiveLaneUndivided, Figure::Pic4},
        {Configuration::MultilaneDivided, Figure::M5},
    };
    for (const Paper& paper : papers) {
        for (const bool landscape : {false, true}) {
            const double width = (landscape ? paper.height : paper.width) - Margins;
            const double height = (landscape ? paper.width : paper.height) - Margins;
            const PrintableArea area{width, height, landscape};
            for (const auto& site : sites) {
                SCOPED_TRACE(std::string(paper.name) + (landscape ? " landscape " : " portrait ") +
                             std::to_string(static_cast<int>(site.figure)));
                ReportPageContent content = Site(site.configuration);
                content.figure = site.figure;
                // A long result and both extrapolation notes make the lines as wide and as many as
                // the test can make them.
                content.resultText = "-3.402823E+38";
                content.totalOffsetBeyondTables = "104";
                content.designSpeedBeyondTables = true;
                const PageDescription page = LayOutReportPage(content, area);
                ExpectWithinTheArea(page);
                EXPECT_EQ(page.width, width);
                EXPECT_EQ(page.height, height);

                // The page's scale shows in its text; the columns start where
                // they are centred.
                const TextRun* lanes = Find(page, "Number of Lanes = 2");
                ASSERT_TRUE(lanes);
                // The lanes line is 12 points at full size, so its point size gives the page's
                // scale.
                const double scale = lanes->points / 12;
                EXPECT_LE(scale, 1);
                // The surplus over 215.9 is taken at full size and then scaled; the result is zero
                // when the page is narrower than that.
                const double columnsLeft = std::max(0.0, (width / scale - 215.9) / 2) * scale;
                EXPECT_NEAR(lanes->x, columnsLeft + 20 * scale, 1e-9);
                // Line positions scale with the page: the baseline is the unscaled top plus
                // ascent, times the scale.
                EXPECT_NEAR(lanes->baseline, (30 + Ascent(Regular)) * scale, 1e-9);
                for (const char* heading : {"INPUT PARAMETERS", "OUTPUT PARAMETERS"}) {
                    const TextRun* run = Find(page, heading);
                    ASSERT_TRUE(run);
                    // The headings are centred on the whole page width, not on the columns.
                    EXPECT_NEAR(run->x * 2 + TextWidth(run->text, StyleOf(*run)), width, 1e-9);
                }
                // Smaller only where the page needs it: narrower than its
                // lines, or too short for the figure's 40 mm below y 140.
                EXPECT_EQ(scale < 1, height < 180) << scale;

                ASSERT_TRUE(page.figure);
                const PageBox& box = page.figure->box;
                const FigurePixels pixels = FigureSize(site.figure);
                const double naturalWidth = pixels.width * MmPerFigurePixel * scale;
                const double naturalHeight = pixels.height * MmPerFigurePixel * scale;
                // The configuration's figure left is measured in the same frame as the 20 mm line
                // start, so the offset from the lanes line is their difference, scaled.
                const double left = OptionOf(site.configuration).reportFigureLeft;
                EXPECT_NEAR(box.x - lanes->x, (left - 20) * scale, 1e-9);
                EXPECT_NEAR(box.y, 140 * scale, 1e-9);
                EXPECT_NEAR(box.width / box.height, naturalWidth / naturalHeight, 1e-9);
                // A figure is never drawn larger than its natural size at the page's scale.
                EXPECT_LE(box.width, naturalWidth + 1e-9);
                // A shrunk figure must touch a limit: the columns' right end or the page's bottom,
                // so it is shrunk just enough to fit.
                if (box.width < naturalWidth - 1e-9) {
                    const bool endsRight = std::abs(box.x + box.width - (width - columnsLeft)) < 1e-9;
                    const bool endsLow = std::abs(box.y + box.height - height) < 1e-9;
                    EXPECT_TRUE(endsRight || endsLow);
                }
            }
        }
    }
}

// On A5 the widest figures shrink to the page's width; on A3 nothing shrinks.
TEST(ReportPageLayout, FigureScaleOnNarrowAndWidePaper)
{
    ReportPageContent content = Site(Configuration::MultilaneDivided);
    content.figure = Figure::M5;
    const PrintableArea a5{148 - Margins, 210 - Margins, false};
    // A5 portrait is about 140.94 mm wide, narrower than 215.9, so the columns start at the page
    // edge.
    const PageDescription narrow = LayOutReportPage(content, a5);
    ASSERT_TRUE(narrow.figure);
    EXPECT_DOUBLE_EQ(narrow.figure->box.x, 10);
    // The figure runs from 10 mm to the page's right edge, at about 0.708 of its natural width.
    EXPECT_DOUBLE_EQ(narrow.figure->box.width, a5.width - 10);
    EXPECT_NEAR(narrow.figure->box.width / (699 * MmPerFigurePixel), 0.708, 0.001);
    // Only the figure shrinks; the text stays at 12 points.
    EXPECT_EQ(Find(narrow, "Number of Lanes")->points, 12);

    const PrintableArea a3{297 - Margins, 420 - Margins, false};
    const PageDescription wide = LayOutReportPage(content, a3);
    ASSERT_TRUE(wide.figure);
    EXPECT_DOUBLE_EQ(wide.figure->box.width, 699 * MmPerFigurePixel);
    // The configuration's left of 10 added to the columns' left: (289.94 - 215.9) / 2 + 10, about
    // 47.02.
    EXPECT_DOUBLE_EQ(wide.figure->box.x, (a3.width - 215.9) / 2 + 10);
}

TEST(ReportPageLayout, TitleNamesTheProject)
{
    EXPECT_EQ(ReportTitle("P-17"), "PCB deflection report \u2013 P-17");
    // Blanks and tabs around the number are trimmed before it joins the title after an en dash.
    EXPECT_EQ(ReportTitle("  P-17 \t"), "PCB deflection report \u2013 P-17");
    // A number that is only blank leaves the title without the dash.
    EXPECT_EQ(ReportTitle(" "), "PCB deflection report");
}

}  // namespace
