#include "calculation/DeflectionChart.h"
#include "calculation/ResultText.h"
#include "calculation/TotalOffset.h"
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/MaxDeflection.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace
{

struct OffsetCase
{
    float totalOffset;
    std::vector<float> expected;
};

TEST(DeflectionChart, NeighbouringGridOffsets)
{
    const float below20 = std::nextafter(20.0f, 0.0f);
    const float above20 = std::nextafter(20.0f, 100.0f);
    const OffsetCase cases[] = {
        {-10, {8, 14}}, {7.9f, {8, 14}},     {8, {14, 20}},       {8.5f, {8, 14}},   {14, {8, 20}},
        {20, {14, 26}}, {below20, {14, 20}}, {above20, {20, 26}}, {20.5f, {20, 26}}, {61.9f, {56, 62}},
        {62, {50, 56}}, {62.1f, {56, 62}},   {1000, {56, 62}},    {56, {50, 62}},    {37.99f, {32, 38}},
    };
    for (const OffsetCase& c : cases)
        EXPECT_EQ(NeighbouringGridOffsets(c.totalOffset), c.expected) << "D = " << c.totalOffset;
}

struct Site
{
    const char* name;
    const PavementTable* table;
    std::int16_t n;
    float w;
    float l;
    float vd;

    SiteNumbers numbers() const { return {n, w, l, vd}; }
    float totalOffset() const { return *TotalOffset(n, w, l); }
    float deflection() const { return *MaxDeflection(totalOffset(), vd, *table); }

    friend std::ostream& operator<<(std::ostream& out, const Site& site) { return out << site.name; }
};

std::uint32_t Bits(double singleValue)
{
    return std::bit_cast<std::uint32_t>(static_cast<float>(singleValue));
}

class ChartOfSite : public testing::TestWithParam<Site>
{
};

// Every point is what Calculate would show for its speed or offset, to the
// bit, and the runs go up in x.
TEST_P(ChartOfSite, EveryPointIsTheModelsValue)
{
    const Site& site = GetParam();
    const DeflectionChart chart =
        MakeDeflectionChart(site.numbers(), site.totalOffset(), site.deflection(), *site.table, std::nullopt);
    ASSERT_EQ(chart.speedCurves.size(), 3u);
    EXPECT_EQ(chart.speedCurves[0].totalOffset, site.totalOffset());
    const std::vector<float> neighbours = NeighbouringGridOffsets(site.totalOffset());
    EXPECT_EQ(chart.speedCurves[1].totalOffset, neighbours[0]);
    EXPECT_EQ(chart.speedCurves[2].totalOffset, neighbours[1]);

    bool siteOnSpeedCurve = false;
    for (const ChartCurve& curve : chart.speedCurves) {
        double lastX = -std::numeric_limits<double>::infinity();
        for (const auto& run : curve.runs) {
            for (const ChartPoint& point : run) {
                EXPECT_GT(point.x, lastX);
                lastX = point.x;
                const auto v = static_cast<float>(point.x);
                EXPECT_EQ(Bits(point.y), Bits(*MaxDeflection(curve.totalOffset, v, *site.table)))
                    << "D = " << curve.totalOffset << ", Vd = " << v;
                siteOnSpeedCurve |= &curve == &chart.speedCurves[0] && v == site.vd && point.y == site.deflection();
            }
        }
        EXPECT_EQ(curve.runs.front().front().x, chart.speedRange.from);
        EXPECT_EQ(curve.runs.back().back().x, chart.speedRange.to);
    }
    EXPECT_TRUE(siteOnSpeedCurve);

    bool siteOnOffsetCurve = false;
    for (const auto& run : chart.offsetCurve.runs) {
        for (const ChartPoint& point : run) {
            const auto l = static_cast<float>(point.x);
            const float d = *TotalOffset(site.n, site.w, l);
            EXPECT_EQ(Bits(point.y), Bits(*MaxDeflection(d, site.vd, *site.table))) << "L = " << l;
            siteOnOffsetCurve |= l == site.l && point.y == site.deflection();
        }
    }
    EXPECT_TRUE(siteOnOffsetCurve);
}

const PavementTable* const A = &AsphaltTable;
const PavementTable* const C = &ConcreteTable;

INSTANTIATE_TEST_SUITE_P(
    Sites, ChartOfSite,
    testing::Values(Site{"on grid offset 20 ft", A, 2, 12, 2, 60}, Site{"off the grid", C, 3, 11.5f, 4.5f, 45},
                    Site{"grid offset 8 ft at 30 mph", A, 1, 12, 2, 30}, Site{"beyond the tables", C, 5, 12, 10, 85},
                    Site{"speed beyond the axis", A, 2, 12, 2, 97.5f}, Site{"negative offset", A, 2, 12, -3.5f, 50}));

// On a grid offset the curve and the lines beyond 30 and 80 mph do not meet:
// the runs end on either side of each jump, and no line joins them.
TEST(DeflectionChart, JumpsOnAGridOffsetSplitTheCurve)
{
    const Site site{"grid offset 8 ft", A, 1, 12, 2, 60};
    const DeflectionChart chart =
        MakeDeflectionChart(site.numbers(), site.totalOffset(), site.deflection(), AsphaltTable, std::nullopt);
    const auto& runs = chart.speedCurves[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].back().x, std::nextafter(30.0f, 0.0f));
    EXPECT_EQ(runs[1].front().x, 30.0);
    EXPECT_EQ(runs[1].back().x, 80.0);
    EXPECT_EQ(runs[2].front().x, std::nextafter(80.0f, 100.0f));
    // The curve gives 22.99916 at 30 mph, the line below starts from the grid's 23;
    // at 80 mph 39.00939 against the line's 39.12.
    EXPECT_NE(runs[0].back().y, runs[1].front().y);
    EXPECT_FLOAT_EQ(static_cast<float>(runs[1].back().y), 39.00939f);
    EXPECT_NEAR(runs[2].front().y, 39.12, 1e-5);

    // Off the grid the rules meet: one run. The neighbours 8 and 14 ft split.
    const Site offGrid{"band 0", A, 1, 12, 3, 60};
    const DeflectionChart between =
        MakeDeflectionChart(offGrid.numbers(), offGrid.totalOffset(), offGrid.deflection(), AsphaltTable, std::nullopt);
    EXPECT_EQ(between.speedCurves[0].runs.size(), 1u);
    EXPECT_EQ(between.speedCurves[1].runs.size(), 3u);
    EXPECT_EQ(between.speedCurves[2].runs.size(), 3u);
}

// Against the barrier offset, a total offset on the grid takes the speed
// curve between 30 and 80 mph while its neighbours read the grid: that point
// stands alone. Beyond 30 to 80 mph the lines meet the bands and nothing splits.
TEST(DeflectionChart, GridOffsetsStandAloneAgainstTheBarrierOffset)
{
    // D = 18 + L: grid offsets at L = 2, 8, 14, ...
    const Site site{"D = 18 + L", A, 2, 12, 5, 55};
    const DeflectionChart chart =
        MakeDeflectionChart(site.numbers(), site.totalOffset(), site.deflection(), AsphaltTable, std::nullopt);
    std::vector<double> alone;
    for (const auto& run : chart.offsetCurve.runs) {
        if (run.size() == 1)
            alone.push_back(run.front().x);
    }
    EXPECT_EQ(alone, (std::vector<double>{2, 8, 14, 20, 26}));
    EXPECT_EQ(chart.offsetCurve.runs.size(), 11u);

    const Site fast{"D = 18 + L at 85 mph", A, 2, 12, 5, 85};
    const DeflectionChart beyond =
        MakeDeflectionChart(fast.numbers(), fast.totalOffset(), fast.deflection(), AsphaltTable, std::nullopt);
    EXPECT_EQ(beyond.offsetCurve.runs.size(), 1u);
}

struct RangeCase
{
    Site site;
    std::optional<double> space;
    ChartRange speeds;
    ChartRange offsets;
};

TEST(DeflectionChart, AxesReachTheSiteAndPastTheLargestFit)
{
    const RangeCase cases[] = {
        // No space: 20 to 90 mph, 0 to 30 ft.
        {{"everyday", A, 2, 12, 2, 60}, std::nullopt, {20, 90}, {0, 30}},
        // The largest fit 18.7 ft + 5 stays inside 30 ft.
        {{"fits to 18.7 ft", A, 2, 12, 2, 60}, 40, {20, 90}, {0, 30}},
        // Everything fits up to 60 ft: 65 ft.
        {{"fits everywhere", C, 2, 12, 2, 60}, 1000, {20, 90}, {0, 65}},
        // Nothing fits: no stretch.
        {{"fits nowhere", A, 2, 12, 2, 60}, 0, {20, 90}, {0, 30}},
        // The site itself beyond the axes.
        {{"far and fast", A, 2, 12, 41.5f, 97.5f}, std::nullopt, {20, 98}, {0, 42}},
        {{"slow, behind the lane", A, 2, 12, -3.5f, 12.5f}, std::nullopt, {12, 90}, {-4, 30}},
    };
    for (const RangeCase& c : cases) {
        const Site& site = c.site;
        std::optional<ClearSpaceFindings> space;
        if (c.space)
            space = FindClearSpace(site.numbers(), site.totalOffset(), site.deflection(), *site.table, *c.space);
        const DeflectionChart chart =
            MakeDeflectionChart(site.numbers(), site.totalOffset(), site.deflection(), *site.table, space);
        EXPECT_EQ(chart.speedRange, c.speeds) << site;
        EXPECT_EQ(chart.offsetRange, c.offsets) << site;
        EXPECT_EQ(chart.clearSpace, c.space) << site;
        EXPECT_EQ(chart.offsetCurve.runs.front().front().x, c.offsets.from) << site;
        EXPECT_NEAR(chart.offsetCurve.runs.back().back().x, c.offsets.to, 1e-6) << site;
    }
}

// The spans hatched as extrapolated, and whether the site's point is hollow.
struct ExtrapolatedCase
{
    Site site;
    std::vector<ChartRange> speeds;
    std::vector<ChartRange> offsets;
    bool siteBeyond;
};

TEST(DeflectionChart, ExtrapolatedSpansAndThePoint)
{
    const ExtrapolatedCase cases[] = {
        // D = 20 ft at 60 mph: the speeds outside 30 to 80; D reaches 62 ft
        // only at L = 44 ft, past the axis.
        {{"within the tables", A, 2, 12, 2, 60}, {{20, 30}, {80, 90}}, {}, false},
        // D = 8 ft at L = 3 ft: the offsets below it lie below the grid.
        {{"on the first grid offset", C, 1, 10, 3, 50}, {{20, 30}, {80, 90}}, {{0, 3}}, false},
        // D = 68 ft: the whole speed axis, and the offsets from 44 ft.
        {{"beyond 62 ft", A, 2, 12, 50, 60}, {{20, 90}}, {{44, 50}}, true},
        // 120 mph at D = 63 ft: both axes whole.
        {{"beyond on both counts", A, 2, 12, 45, 120}, {{20, 120}}, {{0, 45}}, true},
        // 25 mph: the whole offset axis, though D = 20 ft is on the grid.
        {{"slow", A, 2, 12, 2, 25}, {{20, 30}, {80, 90}}, {{0, 30}}, true},
    };
    for (const ExtrapolatedCase& c : cases) {
        const Site& site = c.site;
        const DeflectionChart chart =
            MakeDeflectionChart(site.numbers(), site.totalOffset(), site.deflection(), *site.table, std::nullopt);
        EXPECT_EQ(chart.speedExtrapolated, c.speeds) << site;
        EXPECT_EQ(chart.offsetExtrapolated, c.offsets) << site;
        EXPECT_EQ(chart.siteExtrapolated, c.siteBeyond) << site;
    }
}

// The chart's words come from the core, for both drawers alike, the numbers
// with the decimal separator given.
TEST(DeflectionChart, CaptionsNameTheSite)
{
    const Site site{"everyday", A, 2, 12, 2.5f, 60};
    const ClearSpaceFindings space =
        FindClearSpace(site.numbers(), site.totalOffset(), site.deflection(), *site.table, 40.5);
    const DeflectionChart chart =
        MakeDeflectionChart(site.numbers(), site.totalOffset(), site.deflection(), *site.table, space);
    const ChartCaptions captions = CaptionsOf(chart, ",");
    EXPECT_EQ(captions.speedTitle, "Against design speed, D = 20,5 ft");
    EXPECT_EQ(captions.offsetTitle, "Against barrier offset, Vd = 60 mph");
    EXPECT_EQ(captions.speedAxis, "Design speed Vd (mph)");
    EXPECT_EQ(captions.offsetAxis, "Barrier offset L (ft)");
    EXPECT_EQ(captions.deflectionAxis, "Maximum deflection (in)");
    EXPECT_EQ(captions.speedCurves, (std::vector<std::string>{"D = 20,5 ft (site)", "D = 20 ft", "D = 26 ft"}));
    EXPECT_EQ(captions.offsetCurve, "Vd = 60 mph");
    const std::string deflection = SevenDigitText(site.deflection(), ",");
    EXPECT_EQ(captions.speedSite, "Site: " + deflection + " in at 60 mph");
    EXPECT_EQ(captions.offsetSite, "Site: " + deflection + " in at L = 2,5 ft");
    EXPECT_EQ(captions.space, "Clear space 40,5 in; shaded: fits");
    EXPECT_EQ(captions.extrapolated, "extrapolated beyond the tables");
    const DeflectionChart without =
        MakeDeflectionChart(site.numbers(), site.totalOffset(), site.deflection(), *site.table, std::nullopt);
    EXPECT_EQ(CaptionsOf(without, ".").space, "");
}

}  // namespace
