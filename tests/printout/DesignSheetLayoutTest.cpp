/*
 * Tests that LayOutDesignSheet keeps every text run inside the printable area, puts the chart
 * below the texts and above the "Checked by" line, scales the whole sheet down only on small
 * paper, and flows the calculation steps down two columns. Sheet() builds the same content each
 * time except for the project number. Starting() picks runs out of a laid-out page by their
 * opening text. Widths are measured with TextWidth, so the checks use the same font table as the
 * layout.
 */
#include "printout/DesignSheetLayout.h"
#include "printout/TextMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

// Twice 10 points in mm (72 points to 25.4 mm), about 7.06 mm, taken off each paper dimension to
// give the printable area.
constexpr double Margins = 2 * 10 * 25.4 / 72;
// A4 is 210 by 297 mm, so the area is about 202.94 by 289.94 mm; the last field is the landscape
// flag.
constexpr PrintableArea A4Portrait{210 - Margins, 297 - Margins, false};
constexpr PrintableArea LetterLandscape{279.4 - Margins, 215.9 - Margins, true};

// Of the 30 steps, every fifth (0, 5, 10, 15, 20, 25) has 120 digits and must wrap inside its
// column; the other steps have 20 digits.
DesignSheetContent Sheet(std::string projectNumber)
{
    DesignSheetContent content;
    content.projectNumber = std::move(projectNumber);
    content.program = "PCB Deflection Calculator 1.0";
    content.printed = "2026-03-14";
    content.resultText = "35.89044";
    for (int k = 0; k < 30; ++k)
        content.steps.push_back("Step " + std::to_string(k) + " = " + std::string(k % 5 == 0 ? 120 : 20, '1'));
    content.space = "40";
    content.clearSpace = {"Fits: 4.109562 in to spare", "Largest design speed that fits: 73 mph",
                          "Design speeds that fit: 1 to 28 mph (extrapolated); 31 to 33 mph"};
    return content;
}

// Keeps page order, and returns an empty vector when nothing matches, so callers check the count
// before indexing.
std::vector<TextRun> Starting(const PageDescription& page, const std::string& start)
{
    std::vector<TextRun> runs;
    std::ranges::copy_if(page.texts, std::back_inserter(runs),
                         [&start](const TextRun& run) { return run.text.starts_with(start); });
    return runs;
}

TEST(DesignSheetLayout, EveryTextWithinTheAreaAndTheChartBelowIt)
{
    const std::string number = "I-95 NB between Exit 12 (Main St) and Exit 14 (Route 9), median crossover work zone, "
                               "Phase 2B";
    for (const PrintableArea& area : {A4Portrait, LetterLandscape}) {
        for (const std::string& project : {std::string("P-17"), number, number + " " + number + " " + number}) {
            const PageDescription page = LayOutDesignSheet(Sheet(project), area);
            // The deepest baseline of any run except the checker's line; the chart must start
            // below it, since y grows down the page.
            double lowestAboveChart = 0;
            ASSERT_TRUE(page.chart);
            for (const TextRun& run : page.texts) {
                // Texts start at least 10 mm in from the left edge; 1e-9 absorbs floating-point
                // error.
                EXPECT_GE(run.x, 10 - 1e-9) << run.text;
                // The right edge is the start plus the measured width, and must end 10 mm before
                // the area's width.
                EXPECT_LE(run.x + TextWidth(run.text, {run.points, run.bold}), area.width - 10 + 1e-9) << run.text;
                if (!run.text.starts_with("Checked by"))
                    lowestAboveChart = std::max(lowestAboveChart, run.baseline);
            }
            EXPECT_GT(page.chart->y, lowestAboveChart);
            const std::vector<TextRun> checked = Starting(page, "Checked by: ");
            ASSERT_EQ(checked.size(), 1u);
            // The checker's line sits under the chart's bottom edge, yet still within the area's
            // height.
            EXPECT_GT(checked[0].baseline, page.chart->y + page.chart->height);
            EXPECT_LE(checked[0].baseline, area.height);

            // The project number after its label, two lines at the most.
            const std::vector<TextRun> label = Starting(page, "Project Number :  ");
            ASSERT_EQ(label.size(), 1u);
            std::size_t numberLines = 0;
            std::string last;
            for (const TextRun& run : page.texts) {
                // Bold 9-point runs right of the 10 mm margin, with baselines less than 8 mm below
                // the label's, are taken as the number's lines; last holds the final one in page
                // order.
                if (run.bold && run.points == 9 && run.x > 10 && run.baseline < label[0].baseline + 8) {
                    ++numberLines;
                    last = run.text;
                }
            }
            EXPECT_LE(numberLines, 2u);
            // An ellipsis at the end of the last line and a non-empty shortened list go together.
            EXPECT_EQ(last.ends_with("\u2026"), !page.shortened.empty()) << last;
            EXPECT_EQ(page.shortened.empty(), project.size() <= number.size()) << project;
        }
    }
}

// On any paper the sheet stays within the printable area, the chart below
// its texts and above the checker's line; only paper too small for it all
// draws it smaller, as a whole.
TEST(DesignSheetLayout, EveryPaperEitherWayUp)
{
    const struct
    {
        const char* name;
        double width;
        double height;
        // Only A5 is expected to be drawn smaller.
        bool smaller;  // in either orientation
    } papers[] = {
        {"A5", 148, 210, true},          {"A4", 210, 297, false},        {"A3", 297, 420, false},
        {"Letter", 215.9, 279.4, false}, {"Legal", 215.9, 355.6, false}, {"Tabloid", 279.4, 431.8, false},
    };
    for (const auto& paper : papers) {
        for (const bool landscape : {false, true}) {
            SCOPED_TRACE(std::string(paper.name) + (landscape ? " landscape" : " portrait"));
            // Landscape swaps width and height before the margins come off; A4 landscape gives
            // about 289.94 by 202.94 mm.
            const PrintableArea area{(landscape ? paper.height : paper.width) - Margins,
                                     (landscape ? paper.width : paper.height) - Margins, landscape};
            const PageDescription page = LayOutDesignSheet(Sheet("P-17"), area);
            ASSERT_TRUE(page.chart);
            const std::vector<TextRun> title = Starting(page, "DESIGN SHEET");
            ASSERT_EQ(title.size(), 1u);
            // The title is 12 points at full size, so its size gives the sheet's scale; a 9-point
            // title would mean 0.75.
            const double scale = title[0].points / 12;
            EXPECT_EQ(scale < 1, paper.smaller);
            const std::vector<TextRun> checked = Starting(page, "Checked by: ");
            ASSERT_EQ(checked.size(), 1u);
            for (const TextRun& run : page.texts) {
                // The 10 mm side margins shrink with the sheet.
                EXPECT_GE(run.x, 10 * scale - 1e-9) << run.text;
                EXPECT_LE(run.x + TextWidth(run.text, {run.points, run.bold}), area.width - 10 * scale + 1e-9)
                    << run.text;
                EXPECT_LE(run.baseline, area.height) << run.text;
                if (!run.text.starts_with("Checked by")) {
                    EXPECT_LT(run.baseline, page.chart->y) << run.text;
                }
            }
            // The chart keeps at least 60 mm of height, scaled with the sheet.
            EXPECT_GE(page.chart->height, 60 * scale - 1e-9);
            EXPECT_LE(page.chart->x + page.chart->width, area.width);
            EXPECT_LT(page.chart->y + page.chart->height, checked[0].baseline);
        }
    }
}

// The steps down two columns, whole steps to a column, wrapped lines indented.
TEST(DesignSheetLayout, StepsFlowDownTwoColumns)
{
    const PageDescription page = LayOutDesignSheet(Sheet("P-17"), A4Portrait);
    std::vector<TextRun> steps;
    // At full size on A4 portrait, the steps are taken to be the only 7.5-point runs.
    std::ranges::copy_if(page.texts, std::back_inserter(steps), [](const TextRun& run) { return run.points == 7.5; });
    ASSERT_FALSE(steps.empty());
    // The largest x among the steps is where the second column starts.
    const double secondColumn = std::ranges::max(steps, {}, &TextRun::x).x;
    EXPECT_GT(secondColumn, 10);
    std::size_t starts = 0;
    for (const TextRun& run : steps) {
        // The comparison is exact: every step line starts at one of the two column lefts.
        EXPECT_TRUE(run.x == 10 || run.x == secondColumn);
        if (run.text.starts_with("Step "))
            ++starts;
        else
            EXPECT_TRUE(run.text.starts_with("    ")) << run.text;
    }
    // Each of the 30 steps starts exactly once.
    EXPECT_EQ(starts, 30u);
    // The step that starts the second column is whole there.
    const auto first = std::ranges::find(steps, secondColumn, &TextRun::x);
    EXPECT_TRUE(first->text.starts_with("Step "));
}

}  // namespace
