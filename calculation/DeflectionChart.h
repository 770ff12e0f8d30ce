#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/ClearSpace.h"
#include "model/PavementTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A point of a chart: x in mph or ft, the deflection y in inches.
struct ChartPoint
{
    double x = 0;
    double y = 0;

    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

// A curve of the model's deflections, in runs of points that a line may join.
// A run ends where the model changes its rule and the deflection jumps, so
// that no line bridges the jump; a run of one point stands alone (the speed
// curve's value on a grid offset, which its neighbours off the grid do not
// meet).
struct ChartCurve
{
    float totalOffset = 0;  // ft; the speed panel's curves
    std::vector<std::vector<ChartPoint>> runs;
};

// The span of an axis.
struct ChartRange
{
    double from = 0;
    double to = 0;

    friend bool operator==(const ChartRange&, const ChartRange&) = default;
};

// What the two panels of a site's chart show, every deflection from
// MaxDeflection as the Calculate action evaluates it: the deflection against
// design speed at the site's total offset and at two grid offsets around it,
// and against barrier offset L at the site's design speed.
struct DeflectionChart
{
    float designSpeed = 0;                // mph
    float barrierOffset = 0;              // ft, L
    float deflection = 0;                 // in, at the site
    ChartRange speedRange;                // mph: 20 to 90, widened to the site's speed
    std::vector<ChartCurve> speedCurves;  // the site's total offset, then the grid offsets below and above it
    ChartRange offsetRange;               // ft: 0 to 30 or the largest fitting L + 5, widened to the site's L
    ChartCurve offsetCurve;               // at the site's design speed
    std::optional<double> clearSpace;     // in
    // The spans of each axis where the deflection lies beyond the tables and
    // is extrapolated, within the axis's range, in order; the drawers hatch
    // them and give the legend entry its caption. The speed panel's
    // are the speeds below 30 and above 80 mph, or its whole range where the
    // site's total offset lies outside 8 to 62 ft; the offset panel's are the
    // offsets L whose total offset lies outside 8 to 62 ft, or its whole range
    // where the site's speed lies outside 30 to 80 mph.
    std::vector<ChartRange> speedExtrapolated;
    std::vector<ChartRange> offsetExtrapolated;
    // The site's own speed or total offset lies beyond the tables: its point
    // is drawn hollow.
    bool siteExtrapolated = false;
};

// The chart's words as both drawers write them, the numbers with a decimal
// separator: the panels' titles, the axes' titles and the legend's entries.
struct ChartCaptions
{
    std::string speedTitle;   // "Against design speed, D = 20 ft"
    std::string offsetTitle;  // "Against barrier offset, Vd = 60 mph"
    std::string speedAxis;    // "Design speed Vd (mph)"
    std::string offsetAxis;   // "Barrier offset L (ft)"
    std::string deflectionAxis;
    std::vector<std::string> speedCurves;  // "D = 20 ft (site)", then the grid offsets'
    std::string offsetCurve;               // "Vd = 60 mph"
    std::string speedSite;                 // "Site: 35.89044 in at 60 mph"
    std::string offsetSite;                // "Site: 35.89044 in at L = 2 ft"
    std::string space;                     // "Clear space 40 in; shaded: fits"; empty without one
    std::string extrapolated;              // the hatched spans' entry

    friend bool operator==(const ChartCaptions&, const ChartCaptions&) = default;
};

ChartCaptions CaptionsOf(const DeflectionChart& chart, std::string_view decimalSeparator);

// The grid offsets whose curves accompany the site's: those just below and
// just above its total offset; on a grid offset, its neighbours; beyond the
// grid, or on its first or last offset, the nearest two others.
std::vector<float> NeighbouringGridOffsets(float totalOffset);

// The chart of a site where a deflection was computed; clearSpace, where a
// space was given, draws its line and stretches the offset axis to 5 ft past
// the largest barrier offset that fits.
DeflectionChart MakeDeflectionChart(const SiteNumbers& site, float totalOffset, float deflection,
                                    const PavementTable& table, const std::optional<ClearSpaceFindings>& clearSpace);
