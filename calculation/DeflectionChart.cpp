#include "calculation/DeflectionChart.h"

#include "calculation/ResultText.h"
#include "calculation/TotalOffset.h"
#include "model/MaxDeflection.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace
{

constexpr double SpeedStep = 0.25;   // mph
constexpr double OffsetStep = 0.1;   // ft, as the clear space's scan steps
constexpr double MaxSamples = 2000;  // per curve, however wide an axis grows for an odd site
constexpr std::size_t GridOffsetCount = PavementTable::OffsetCount;

// The model's own test: an exact comparison of the single with the whole number.
bool OnGridOffset(float totalOffset)
{
    for (std::size_t i = 0; i < GridOffsetCount; ++i) {
        if (totalOffset == GridOffset(i))
            return true;
    }
    return false;
}

float GridOffsetSingle(std::size_t i)
{
    return static_cast<float>(GridOffset(i));
}

// Which piece of the model's rules a point falls under; a line joins two
// points only when they fall under the same piece, and a point under
// Isolated stands alone.
enum class Piece
{
    Continuous,
    Below30,
    SpeedCurve,
    Above80,
    Isolated,
};

Piece SpeedPiece(float totalOffset, float speed)
{
    if (!OnGridOffset(totalOffset))
        return Piece::Continuous;
    if (speed < MinGridSpeed)
        return Piece::Below30;
    return speed > MaxGridSpeed ? Piece::Above80 : Piece::SpeedCurve;
}

// A range that holds both ends and the site's value, whole at its ends.
ChartRange Widened(double from, double to, float site)
{
    return {std::min(from, std::floor(static_cast<double>(site))), std::max(to, std::ceil(static_cast<double>(site)))};
}

struct Sample
{
    float x;
    std::optional<float> y;
    Piece piece;
};

// The runs of a curve through the samples in order of x; an overflow ends a
// run and is left out.
std::vector<std::vector<ChartPoint>> Runs(std::vector<Sample> samples)
{
    std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.x < b.x; });
    samples.erase(
        std::unique(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.x == b.x; }),
        samples.end());
    std::vector<std::vector<ChartPoint>> runs;
    bool joinable = false;
    Piece last = Piece::Continuous;
    for (const Sample& sample : samples) {
        if (!sample.y) {
            joinable = false;
            continue;
        }
        if (!joinable || sample.piece != last || sample.piece == Piece::Isolated)
            runs.emplace_back();
        runs.back().push_back({sample.x, *sample.y});
        joinable = true;
        last = sample.piece;
    }
    return runs;
}

// Evenly spaced values over range, the step widened where the range would
// need more than MaxSamples of them.
std::vector<double> Steps(const ChartRange& range, double step)
{
    const double span = range.to - range.from;
    const double used = std::max(step, span / MaxSamples);
    std::vector<double> values;
    const auto count = static_cast<int>(std::ceil(span / used));
    for (int k = 0; k <= count; ++k)
        values.push_back(std::min(range.to, range.from + k * used));
    return values;
}

ChartCurve SpeedCurve(float totalOffset, const ChartRange& range, float siteSpeed, const PavementTable& table)
{
    std::vector<float> speeds;
    for (const double v : Steps(range, SpeedStep))
        speeds.push_back(static_cast<float>(v));
    // The ends of the pieces, so that each run reaches as far as its rule does.
    const auto low = static_cast<float>(MinGridSpeed);
    const auto high = static_cast<float>(MaxGridSpeed);
    for (const float v : {std::nextafter(low, -std::numeric_limits<float>::infinity()), low, high,
                          std::nextafter(high, std::numeric_limits<float>::infinity()), siteSpeed}) {
        if (v >= range.from && v <= range.to)
            speeds.push_back(v);
    }
    std::vector<Sample> samples;
    for (const float v : speeds)
        samples.push_back({v, MaxDeflection(totalOffset, v, table), SpeedPiece(totalOffset, v)});
    return {totalOffset, Runs(std::move(samples))};
}

ChartCurve OffsetCurve(const SiteNumbers& site, const ChartRange& range, const PavementTable& table)
{
    std::vector<float> offsets;
    // Each L the single nearest its tenth, as the window reads the text "2.3".
    for (const double l : Steps(range, OffsetStep))
        offsets.push_back(static_cast<float>(std::round(l * 10) / 10));
    offsets.push_back(site.barrierOffset);
    const bool speedCurve = site.designSpeed >= MinGridSpeed && site.designSpeed <= MaxGridSpeed;
    std::vector<Sample> samples;
    for (const float l : offsets) {
        const std::optional<float> d = TotalOffset(site.laneCount, site.laneWidth, l);
        if (!d) {
            samples.push_back({l, std::nullopt, Piece::Continuous});
            continue;
        }
        const Piece piece = speedCurve && OnGridOffset(*d) ? Piece::Isolated : Piece::Continuous;
        samples.push_back({l, MaxDeflection(*d, site.designSpeed, table), piece});
    }
    return {0, Runs(std::move(samples))};
}

// The parts of range below low and above high.
std::vector<ChartRange> Outside(const ChartRange& range, double low, double high)
{
    std::vector<ChartRange> spans;
    if (range.from < low)
        spans.push_back({range.from, std::min(low, range.to)});
    if (range.to > high)
        spans.push_back({std::max(high, range.from), range.to});
    return spans;
}

// The offsets L whose total offset lies outside the grid: D grows with L one
// for one, from its value at L = 0.
std::vector<ChartRange> OffsetsOutsideGrid(const SiteNumbers& site, const ChartRange& range)
{
    const std::optional<float> atZero = TotalOffset(site.laneCount, site.laneWidth, 0.0F);
    if (!atZero)
        return {range};
    const auto lanes = static_cast<double>(*atZero);
    return Outside(range, MinGridOffset - lanes, MaxGridOffset - lanes);
}

}  // namespace

std::vector<float> NeighbouringGridOffsets(float totalOffset)
{
    if (totalOffset <= GridOffset(0))
        return {GridOffsetSingle(totalOffset == GridOffset(0) ? 1 : 0),
                GridOffsetSingle(totalOffset == GridOffset(0) ? 2 : 1)};
    const std::size_t last = GridOffsetCount - 1;
    if (totalOffset >= GridOffset(last))
        return {GridOffsetSingle(totalOffset == GridOffset(last) ? last - 2 : last - 1),
                GridOffsetSingle(totalOffset == GridOffset(last) ? last - 1 : last)};
    std::size_t below = 0;
    while (GridOffset(below + 1) < totalOffset)
        ++below;
    // On grid offset below + 1, its neighbours are below and below + 2.
    const std::size_t above = GridOffset(below + 1) == totalOffset ? below + 2 : below + 1;
    return {GridOffsetSingle(below), GridOffsetSingle(above)};
}

DeflectionChart MakeDeflectionChart(const SiteNumbers& site, float totalOffset, float deflection,
                                    const PavementTable& table, const std::optional<ClearSpaceFindings>& clearSpace)
{
    DeflectionChart chart;
    chart.designSpeed = site.designSpeed;
    chart.barrierOffset = site.barrierOffset;
    chart.deflection = deflection;
    chart.speedRange = Widened(20, 90, site.designSpeed);
    chart.speedCurves.push_back(SpeedCurve(totalOffset, chart.speedRange, site.designSpeed, table));
    for (const float d : NeighbouringGridOffsets(totalOffset))
        chart.speedCurves.push_back(SpeedCurve(d, chart.speedRange, site.designSpeed, table));

    double offsetEnd = 30;
    if (clearSpace) {
        chart.clearSpace = clearSpace->space;
        if (clearSpace->offset.reach != LargestFit::Reach::None)
            offsetEnd = std::max(offsetEnd, clearSpace->offset.value + 5);
    }
    chart.offsetRange = Widened(0, offsetEnd, site.barrierOffset);
    chart.offsetCurve = OffsetCurve(site, chart.offsetRange, table);

    chart.speedExtrapolated = OffsetBeyondGrid(totalOffset) ? std::vector<ChartRange>{chart.speedRange}
                                                            : Outside(chart.speedRange, MinGridSpeed, MaxGridSpeed);
    chart.offsetExtrapolated = SpeedBeyondGrid(site.designSpeed) ? std::vector<ChartRange>{chart.offsetRange}
                                                                 : OffsetsOutsideGrid(site, chart.offsetRange);
    chart.siteExtrapolated = OffsetBeyondGrid(totalOffset) || SpeedBeyondGrid(site.designSpeed);
    return chart;
}

ChartCaptions CaptionsOf(const DeflectionChart& chart, std::string_view decimalSeparator)
{
    const auto number = [decimalSeparator](double value) { return SevenDigitText(value, decimalSeparator); };
    ChartCaptions captions;
    const std::string site = "Site: " + number(chart.deflection) + " in";
    captions.speedTitle = "Against design speed, D = " + number(chart.speedCurves.front().totalOffset) + " ft";
    captions.offsetTitle = "Against barrier offset, Vd = " + number(chart.designSpeed) + " mph";
    captions.speedAxis = "Design speed Vd (mph)";
    captions.offsetAxis = "Barrier offset L (ft)";
    captions.deflectionAxis = "Maximum deflection (in)";
    for (std::size_t k = 0; k < chart.speedCurves.size(); ++k)
        captions.speedCurves.push_back("D = " + number(chart.speedCurves[k].totalOffset) + " ft" +
                                       (k == 0 ? " (site)" : ""));
    captions.offsetCurve = "Vd = " + number(chart.designSpeed) + " mph";
    captions.speedSite = site + " at " + number(chart.designSpeed) + " mph";
    captions.offsetSite = site + " at L = " + number(chart.barrierOffset) + " ft";
    if (chart.clearSpace)
        captions.space = "Clear space " + number(*chart.clearSpace) + " in; shaded: fits";
    captions.extrapolated = "extrapolated beyond the tables";
    return captions;
}
