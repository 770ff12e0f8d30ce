/*
 * Tests the chart built for the printout. Three helpers are checked alone: RoundChartAxis widens a
 * value range to whole steps, ChartTicks lists a step's multiples on an axis, and ClipSegment cuts
 * a segment to a box. ChartOf runs a site's inputs through FindMaximumDeflection, SiteClearSpace
 * when a clear space is given, and SiteChart. DescribeChart then lays the series out at a given
 * size with a decimal separator, and ChartSvg writes the result. The tests check that marks stay
 * in their plot, that hatching covers exactly the extrapolated spans, and how texts are sized and
 * written.
 */
#include "printout/ChartDescription.h"
#include "calculation/CalculateMaximumDeflection.h"
#include "calculation/SiteDesignAids.h"
#include "printout/ChartSvg.h"
#include "printout/TextMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace
{

struct AxisCase
{
    double low;
    double high;
    int ticks;
    ChartAxis expected;
};

TEST(ChartAxes, RoundToWholeSteps)
{
    const AxisCase cases[] = {
        {19.26, 47.5, 8, {15, 50, 5}},         // a step of 1, 2, 2.5 or 5 times a power of ten
        {20, 90, 7, {20, 90, 10}},             // the speed axis
        {0, 30, 7, {0, 30, 5}},                // the offset axis
        {35.89, 35.89, 8, {34.75, 37, 0.25}},  // one value: widened by one each way
        {0.012, 0.019, 8, {0.012, 0.019, 0.001}},
        {-3, 41, 8, {-10, 50, 10}},
    };
    for (const AxisCase& c : cases) {
        // For 19.26 to 47.5 with 8 ticks the step is 5, and the ends move out to 15 and 50, the
        // nearest multiples of it.
        const ChartAxis axis = RoundChartAxis(c.low, c.high, c.ticks);
        EXPECT_DOUBLE_EQ(axis.step, c.expected.step) << c.low << " to " << c.high;
        EXPECT_NEAR(axis.from, c.expected.from, 1e-12) << c.low << " to " << c.high;
        EXPECT_NEAR(axis.to, c.expected.to, 1e-12) << c.low << " to " << c.high;
    }
}

TEST(ChartAxes, TicksAreTheStepsMultiplesWithinTheAxis)
{
    EXPECT_EQ(ChartTicks({20, 90, 10}), (std::vector<double>{20, 30, 40, 50, 60, 70, 80, 90}));
    // An exact span that does not start on a step ticks its multiples only.
    EXPECT_EQ(ChartTicks({3, 33, 5}), (std::vector<double>{5, 10, 15, 20, 25, 30}));
    // An end reached by adding or multiplying 0.1 can land just past 0.3 in double, yet the size
    // check needs all four ticks: 0, 0.1, 0.2 and 0.3.
    EXPECT_EQ(ChartTicks({0, 0.3, 0.1}).size(), 4u);
}

struct ClipCase
{
    const char* name;
    ChartXY a;
    ChartXY b;
    bool kept;
    ChartXY from;
    ChartXY to;
};

TEST(ChartClipping, SegmentsAreCutAtTheBoxsEdges)
{
    // The box spans x 10 to 110 and y 10 to 60.
    ChartRectangle box;
    box.x = 10;
    box.y = 10;
    box.width = 100;
    box.height = 50;
    // In the case across both edges, the segment runs along y = x, so it enters at (10, 10) and
    // leaves through the far y edge at (60, 60). A segment that meets the box at one corner point
    // only counts as missing it.
    const ClipCase cases[] = {
        {"inside", {20, 20}, {30, 40}, true, {20, 20}, {30, 40}},
        {"on the edges", {10, 10}, {110, 60}, true, {10, 10}, {110, 60}},
        {"across the left edge", {0, 20}, {20, 20}, true, {10, 20}, {20, 20}},
        {"across both", {0, 0}, {120, 120}, true, {10, 10}, {60, 60}},
        {"beside it", {0, 0}, {5, 70}, false, {}, {}},
        {"above it", {20, 0}, {90, 5}, false, {}, {}},
        {"touching a corner only", {0, 20}, {10, 10}, false, {}, {}},
    };
    for (const ClipCase& c : cases) {
        const auto part = ClipSegment(c.a, c.b, box);
        // ASSERT stops at the first case kept or dropped wrongly, and the name shows which case it
        // was.
        ASSERT_EQ(part.has_value(), c.kept) << c.name;
        if (!part)
            continue;
        EXPECT_NEAR(part->first.x, c.from.x, 1e-9) << c.name;
        EXPECT_NEAR(part->first.y, c.from.y, 1e-9) << c.name;
        EXPECT_NEAR(part->second.x, c.to.x, 1e-9) << c.name;
        EXPECT_NEAR(part->second.y, c.to.y, 1e-9) << c.name;
    }
}

struct Site
{
    const char* name;
    const char* offset;
    const char* speed;
    bool speedPanelWhole;     // hatched whole rather than below 30 and above 80 mph
    bool offsetPanelHatched;  // anywhere

    friend std::ostream& operator<<(std::ostream& out, const Site& site) { return out << site.name; }
};

DeflectionChart ChartOf(const Site& site, std::optional<double> space)
{
    // Only offset and speed vary per site; every site uses asphalt in a two-lane two-way
    // configuration.
    CalculationInputs inputs{"2", "12", site.offset, site.speed, Configuration::TwoLaneTwoWay, Pavement::Asphalt, true};
    const CalculationFindings findings = FindMaximumDeflection(inputs);
    std::optional<ClearSpaceFindings> clearSpace;
    // Without a clear space, no clear-space findings reach the chart.
    if (space)
        clearSpace = SiteClearSpace(inputs, findings, *space);
    return SiteChart(inputs, findings, clearSpace);
}

class ChartOfSite : public testing::TestWithParam<Site>
{
};

bool Inside(const ChartXY& point, const ChartRectangle& box)
{
    // Lets points computed to lie on an edge count as inside.
    const double slack = 1e-6;
    return point.x >= box.x - slack && point.x <= box.x + box.width + slack && point.y >= box.y - slack &&
           point.y <= box.y + box.height + slack;
}

// Where a value of the panel's x axis stands across its plot.
double XOf(const ChartPanel& panel, double value)
{
    // For an axis of 20 to 90 and a plot at x 100 with width 700, the value 55 lands at 100 + 35 /
    // 70 × 700 = 450.
    return panel.plot.x + (value - panel.x.from) / (panel.x.to - panel.x.from) * panel.plot.width;
}

TEST_P(ChartOfSite, EverythingInsideThePlotStaysInIt)
{
    // Panel 0 belongs to speed and panel 1 to offset, matching the series' speedExtrapolated and
    // offsetExtrapolated as the next test checks.
    const ChartDescription chart = DescribeChart(ChartOf(GetParam(), 40), 1600, 1000, ".");
    ASSERT_EQ(chart.panels.size(), 2u);
    for (const ChartPanel& panel : chart.panels) {
        for (const ChartMark& mark : panel.inside) {
            if (const auto* line = std::get_if<ChartLine>(&mark)) {
                EXPECT_TRUE(Inside(line->from, panel.plot) && Inside(line->to, panel.plot));
            } else if (const auto* polyline = std::get_if<ChartPolyline>(&mark)) {
                for (const ChartXY& point : polyline->points)
                    EXPECT_TRUE(Inside(point, panel.plot)) << point.x << ", " << point.y;
            } else if (const auto* hatching = std::get_if<ChartHatching>(&mark)) {
                // Every hatching must carry a span, and ASSERT stops before a missing one is
                // dereferenced.
                ASSERT_TRUE(hatching->span);
                EXPECT_FALSE(hatching->lines.empty());
                // Inside the plot, and across only the span it hatches.
                for (const ChartLine& line : hatching->lines) {
                    for (const ChartXY& end : {line.from, line.to}) {
                        EXPECT_TRUE(Inside(end, panel.plot)) << end.x << ", " << end.y;
                        EXPECT_GE(end.x, XOf(panel, hatching->span->from) - 1e-6);
                        EXPECT_LE(end.x, XOf(panel, hatching->span->to) + 1e-6);
                    }
                }
            } else if (const auto* box = std::get_if<ChartRectangle>(&mark)) {
                // A rectangle counts as inside when its two opposite corners are.
                EXPECT_TRUE(Inside({box->x, box->y}, panel.plot) &&
                            Inside({box->x + box->width, box->y + box->height}, panel.plot));
            }
        }
    }
}

TEST_P(ChartOfSite, HatchesTheExtrapolatedSpansOnly)
{
    // The series is kept so its extrapolated spans can be compared with what DescribeChart
    // hatched.
    const DeflectionChart series = ChartOf(GetParam(), std::nullopt);
    const ChartDescription chart = DescribeChart(series, 1600, 1000, ".");
    // Collects the span of each hatching in a panel, in the order drawn.
    const auto spans = [](const ChartPanel& panel) {
        std::vector<ChartRange> hatched;
        for (const ChartMark& mark : panel.inside) {
            if (const auto* hatching = std::get_if<ChartHatching>(&mark))
                hatched.push_back(*hatching->span);
        }
        return hatched;
    };
    // Vector equality also requires the spans in the same order as the series lists them.
    EXPECT_EQ(spans(chart.panels[0]), series.speedExtrapolated);
    EXPECT_EQ(spans(chart.panels[1]), series.offsetExtrapolated);
    if (GetParam().speedPanelWhole)
        EXPECT_EQ(series.speedExtrapolated, std::vector<ChartRange>{series.speedRange});
    else
        EXPECT_EQ(series.speedExtrapolated, (std::vector<ChartRange>{{20, 30}, {80, 90}}));
    // Offset hatching appears only for the sites beyond the tables in speed or offset.
    EXPECT_EQ(!series.offsetExtrapolated.empty(), GetParam().offsetPanelHatched);
}

INSTANTIATE_TEST_SUITE_P(Sites, ChartOfSite,
                         testing::Values(Site{"inside the tables", "2", "60", false, false},
                                         Site{"beyond in speed", "2", "85", false, true},
                                         Site{"beyond in offset", "45", "60", true, true},
                                         Site{"beyond in both", "45", "85", true, true}),
                         [](const testing::TestParamInfo<Site>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 c = c == ' ' ? '_' : c;
                             return name;
                         });

TEST(ChartDescription, TextsAreMeasuredInTheReportFont)
{
    // 800 by 500 is half the usual size, and the "," separator shows in the site legend as
    // 35,89044.
    const ChartDescription chart = DescribeChart(ChartOf({"", "2", "60", false, false}, 40), 800, 500, ",");
    std::vector<std::string> legend;
    for (const ChartMark& mark : chart.panels[0].legend) {
        if (const auto* text = std::get_if<ChartText>(&mark)) {
            legend.push_back(text->text);
            // Each legend text's width must be TextWidth of the same text at its own size, scaled
            // by 72 / 25.4.
            EXPECT_NEAR(text->width, TextWidth(text->text, {text->size, false}) * 72 / 25.4, 1e-9);
            // Half the 1600 x 1000 chart's size: 19 units.
            EXPECT_DOUBLE_EQ(text->size, 9.5);
        }
    }
    EXPECT_EQ(legend,
              (std::vector<std::string>{"D = 20 ft (site)", "D = 14 ft", "D = 26 ft", "extrapolated beyond the tables",
                                        "Site: 35,89044 in at 60 mph", "Clear space 40 in; shaded: fits"}));
}

TEST(ChartDescription, PlotsStretchAndTextKeepsToTheTighterSide)
{
    const DeflectionChart series = ChartOf({"", "2", "60", false, false}, 40);
    // Doubling only the width roughly doubles the plot width but keeps the plot height and the
    // title size.
    const ChartDescription wide = DescribeChart(series, 3200, 1000, ".");
    const ChartDescription plain = DescribeChart(series, 1600, 1000, ".");
    EXPECT_GT(wide.panels[0].plot.width, 2 * plain.panels[0].plot.width - 1);
    EXPECT_DOUBLE_EQ(wide.panels[0].plot.height, plain.panels[0].plot.height);
    const auto titleSize = [](const ChartDescription& chart) {
        return std::get<ChartText>(chart.panels[0].title[0]).size;
    };
    EXPECT_DOUBLE_EQ(titleSize(wide), titleSize(plain));
}

TEST(ChartSvg, DrawsHatchingAsLinesWithoutPatternsOrClipping)
{
    // A site beyond both tables, so its hatching spans the whole speed range, 20 to 90, written as
    // data-x.
    const std::string svg = ChartSvg(DescribeChart(ChartOf({"", "45", "85", true, true}, 40), 1600, 1000, "."));
    EXPECT_EQ(svg.find("<pattern"), std::string::npos);
    EXPECT_EQ(svg.find("clip"), std::string::npos);
    EXPECT_NE(svg.find("<g class=\"extrapolated\" data-x=\"20 90\">\n<line "), std::string::npos);
    EXPECT_NE(svg.find("<circle class=\"site hollow\""), std::string::npos);
    EXPECT_NE(svg.find("<text x="), std::string::npos);
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1600\" height=\"1000\""));
}

TEST(ChartSvg, WritesMarkupCharactersAsEntities)
{
    // A 100 by 50 chart with one empty panel and one title text at x 1.006, y 20.5.
    ChartDescription chart{100, 50, {ChartPanel{}}};
    chart.panels[0].title.push_back(ChartText{"a < b & \"c\"", 10, false, 1.006, 20.5, 30, std::nullopt});
    const std::string svg = ChartSvg(chart);
    EXPECT_NE(svg.find(">a &lt; b &amp; &quot;c&quot;</text>"), std::string::npos) << svg;
    // Coordinates are written to at most two places with trailing zeros dropped: 1.006 becomes
    // 1.01, and 20.5 stays 20.5.
    EXPECT_NE(svg.find("x=\"1.01\" y=\"20.5\""), std::string::npos) << svg;
}

}  // namespace
