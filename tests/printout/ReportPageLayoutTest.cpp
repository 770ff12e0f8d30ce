#include "printout/ReportPageLayout.h"
#include "printout/FigureSizes.h"
#include "printout/TextMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

constexpr double Margins = 2 * 10 * 25.4 / 72;  // 10 pt a side
constexpr PrintableArea A4Portrait{210 - Margins, 297 - Margins, false};
constexpr PrintableArea A4Landscape{297 - Margins, 210 - Margins, true};
constexpr PrintableArea LetterLandscape{279.4 - Margins, 215.9 - Margins, true};
constexpr TextStyle Bold{12, true};
constexpr TextStyle Regular{12, false};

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
    content.readAs[1] = "12";
    content.figure = Figure::Pic1;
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
    ASSERT_EQ(page.texts.size(), std::size(lines) + 2);
    for (const auto& line : lines) {
        const TextRun* run = Find(page, line.text);
        ASSERT_TRUE(run) << line.text;
        EXPECT_EQ(run->text, line.text);
        EXPECT_DOUBLE_EQ(run->x, line.x) << line.text;
        EXPECT_DOUBLE_EQ(run->baseline, line.top + Ascent(line.style)) << line.text;
        EXPECT_EQ(run->points, line.style.points) << line.text;
        EXPECT_EQ(run->bold, line.style.bold) << line.text;
    }
    const TextRun* input = Find(page, "INPUT PARAMETERS");
    const TextRun* output = Find(page, "OUTPUT PARAMETERS");
    ASSERT_TRUE(input && output);
    EXPECT_DOUBLE_EQ(input->baseline, 15 + LineSpacing(Bold) + Ascent(Bold));
    EXPECT_DOUBLE_EQ(output->baseline, 110 + Ascent(Bold));
    for (const TextRun* heading : {input, output}) {
        EXPECT_EQ(heading->align, TextAlign::Centre);
        EXPECT_NEAR(heading->x * 2 + TextWidth(heading->text, Bold), page.width, 1e-9);
    }
    ASSERT_TRUE(page.figure);
    EXPECT_EQ(page.figure->figure, Figure::Pic1);
    EXPECT_EQ(page.figure->box, (PageBox{15, 140, 687 * MmPerFigurePixel, 75 * MmPerFigurePixel}));
    EXPECT_TRUE(page.shortened.empty());
}

// A long project number: on two lines at the most, each starting where the
// label ends, the rest cut with "…", a clear gap above the heading.
TEST(ReportPageLayout, ALongProjectNumberTakesTwoLinesAtTheMost)
{
    const std::string number = "I-95 NB MP 12.4-18.9 Stage 2B Temporary Barrier Layout Sheet TC-14 Rev 3 Contract "
                               "2024-117 Addendum 4";
    for (const PrintableArea& area : {A4Portrait, A4Landscape}) {
        for (const std::string& text : {number, number + " " + number + " " + number}) {
            ReportPageContent content = Site();
            content.projectNumber = text;
            const PageDescription page = LayOutReportPage(content, area);
            ExpectWithinTheArea(page);
            const double labelWidth = TextWidth("Project Number :  ", Bold);
            std::vector<const TextRun*> numberLines;
            for (const TextRun& run : page.texts) {
                if (run.baseline < 15)
                    numberLines.push_back(&run);
            }
            const bool wraps = 20 + TextWidth("Project Number :  " + text, Bold) > area.width;
            if (!wraps) {
                ASSERT_EQ(numberLines.size(), 1u);
                continue;
            }
            ASSERT_GE(numberLines.size(), 2u);
            ASSERT_LE(numberLines.size(), 3u);
            EXPECT_EQ(numberLines[0]->text, "Project Number :  ");
            for (std::size_t k = 1; k < numberLines.size(); ++k) {
                EXPECT_DOUBLE_EQ(numberLines[k]->x, 20 + labelWidth);
                EXPECT_DOUBLE_EQ(numberLines[k]->baseline, 5 + 5 * static_cast<double>(k - 1) + Ascent(Bold));
            }
            const TextRun* heading = Find(page, "INPUT PARAMETERS");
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
    content.texts[1] = "12,5" + std::string(300, '0');
    content.readAs[1] = "12";
    content.texts[3] = std::string(200, '6');
    content.designSpeedBeyondTables = true;
    const PageDescription page = LayOutReportPage(content, A4Portrait);
    ExpectWithinTheArea(page);
    const TextRun* width = Find(page, "Lane Width (w)= 12,5");
    const TextRun* speed = Find(page, "Design Speed = 666");
    ASSERT_TRUE(width && speed);
    EXPECT_TRUE(width->text.ends_with("0\u2026 ft (read as 12)")) << width->text;
    EXPECT_TRUE(speed->text.ends_with("6\u2026 Mph (extrapolated)")) << speed->text;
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
            EXPECT_DOUBLE_EQ(box.y, 140);
            EXPECT_NEAR(box.width / box.height, naturalWidth / naturalHeight, 1e-9);
            const bool tall = 140 + naturalHeight > area.height;
            EXPECT_EQ(box.height < naturalHeight, tall);
            if (tall)
                EXPECT_DOUBLE_EQ(box.y + box.height, area.height);
        }
    }
}

TEST(ReportPageLayout, TitleNamesTheProject)
{
    EXPECT_EQ(ReportTitle("P-17"), "PCB deflection report \u2013 P-17");
    EXPECT_EQ(ReportTitle("  P-17 \t"), "PCB deflection report \u2013 P-17");
    EXPECT_EQ(ReportTitle(" "), "PCB deflection report");
}

}  // namespace
