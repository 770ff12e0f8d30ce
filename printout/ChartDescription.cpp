/*
 * Turns a deflection chart into two panels of ready-to-draw marks: deflection against design speed
 * in the left half of the box and against barrier offset in the right. DescribeChart rounds one
 * deflection axis over every value either panel shows, so both panels share a y scale, and hands
 * each panel's content to one PanelLayout. PanelLayout::lay places the frame, reads its plot
 * rectangle, then fills the inside, axes and legend in drawing order, clipping lines to the plot
 * with ClipSegment. RoundChartAxis and ChartTicks choose the round axes and their ticks.
 */
#include "printout/ChartDescription.h"

#include "printout/ChartFrame.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

constexpr ChartColour SiteColour{31, 78, 154};
constexpr ChartColour BelowColour{201, 110, 20};
constexpr ChartColour AboveColour{110, 110, 110};
constexpr ChartColour PointColour{192, 40, 30};
// An alpha of 45 keeps the shaded region translucent, so the grid and curves drawn over it stay
// visible.
constexpr ChartColour FitsColour{30, 120, 50, 45};
constexpr ChartColour HatchColour{120, 90, 150};

ChartRectangle Box(double x, double y, double width, double height)
{
    ChartRectangle box;
    box.x = x;
    box.y = y;
    box.width = width;
    box.height = height;
    return box;
}

// A curve as a panel draws it.
struct Series
{
    // Points into the DeflectionChart's curves, so the chart must outlive the PanelContent that
    // holds it.
    const ChartCurve* curve;
    ChartStroke stroke;
    std::string label;
};

struct SiteMark
{
    ChartPoint point;
    std::string label;
    // Set from the chart's siteExtrapolated and passed on to frame_.point.
    bool hollow;
};

// What one panel shows.
struct PanelContent
{
    std::string title;
    std::string xTitle;
    ChartAxis x;
    std::vector<Series> series;
    // Each span is hatched across the full height of the plot.
    std::vector<ChartRange> extrapolated;
    SiteMark site;
};

// One layout serves both panels: the y axis, clear space and captions are fixed at construction,
// while plot_ is replaced by each call to lay.
class PanelLayout
{
public:
    PanelLayout(double unit, std::string_view separator, const ChartAxis& y, const DeflectionChart& chart,
                const ChartCaptions& captions)
        : frame_(unit, separator)
        , u_(unit)
        , y_(y)
        , space_(chart.clearSpace)
        , captions_(captions)
    {
    }

    ChartPanel lay(double left, double top, double width, double height, const PanelContent& content)
    {
        // plot_ must be read after place and before layInside, because the fits region, hatching
        // and clipping all use it.
        ChartPanel panel = frame_.place(content.title, left, top, width, height, 240 * u_, content.x, y_);
        plot_ = frame_.plot();
        layInside(panel.inside, content);
        frame_.axes(
            panel.axes, [this](double value) { return frame_.number(value); }, content.xTitle, captions_.deflectionAxis,
            left);
        layLegend(panel.legend, content);
        return panel;
    }

private:
    ChartStroke stroke(ChartColour colour, double width, std::vector<double> pattern = {}) const
    {
        return frame_.stroke(colour, width, std::move(pattern));
    }

    // The frame's place in the box for a data point.
    ChartXY at(double x, double y) const { return frame_.at(x, y); }

    // Diagonal lines across box, kept inside it and inside the plot.
    ChartHatching hatch(ChartRectangle box, std::optional<ChartRange> span, bool inPlot) const
    {
        // Inside the plot the box is first cut to the plot, with width and height held at zero or
        // more when the two do not overlap.
        if (inPlot) {
            const double right = std::min(box.x + box.width, plot_.x + plot_.width);
            const double bottom = std::min(box.y + box.height, plot_.y + plot_.height);
            box.x = std::max(box.x, plot_.x);
            box.y = std::max(box.y, plot_.y);
            box.width = std::max(0.0, right - box.x);
            box.height = std::max(0.0, bottom - box.y);
        }
        ChartHatching hatching{{}, span};
        const double spacing = 18 * u_;
        const double bottom = box.y + box.height;
        // Each line runs from the bottom edge up one box height to the right, so starting one
        // height left of the box covers its lower-left corner. Lines are 18 units apart and
        // clipped to the box, so those that miss it are dropped.
        for (double x = box.x - box.height; x < box.x + box.width; x += spacing) {
            if (const auto part = ClipSegment({x, bottom}, {x + box.height, box.y}, box))
                hatching.lines.push_back({part->first, part->second, stroke(HatchColour, 1.5)});
        }
        return hatching;
    }

    void layInside(std::vector<ChartMark>& marks, const PanelContent& content) const
    {
        const ChartAxis& x = frame_.x();
        const double bottom = plot_.y + plot_.height;
        // The fits region runs from the clear-space line down to the bottom of the plot, since y
        // grows downwards; a space above the axis is held to the plot's top edge.
        if (space_) {
            const double line = std::max(at(x.from, *space_).y, plot_.y);
            marks.push_back(ChartRectangle{plot_.x, line, plot_.width, std::max(0.0, bottom - line), FitsColour,
                                           std::nullopt, ChartRole::Fits});
        }
        // The grid comes after the shading so that it shows through it.
        frame_.grid(marks);
        for (const ChartRange& span : content.extrapolated) {
            // Since y grows downwards, the top of the axis gives the span's upper-left corner and
            // its bottom the lower-right.
            const ChartXY corner = at(span.from, y_.to);
            const ChartXY opposite = at(span.to, y_.from);
            marks.push_back(hatch(Box(corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y), span, true));
        }
        // The clear-space line is drawn over the hatching and under the curves.
        if (space_) {
            if (const auto part = ClipSegment(at(x.from, *space_), at(x.to, *space_), plot_))
                marks.push_back(ChartLine{part->first, part->second, stroke(ChartSpaceColour, 3), ChartRole::Space});
        }
        for (std::size_t k = 0; k < content.series.size(); ++k) {
            const Series& series = content.series[k];
            for (const auto& points : series.curve->runs) {
                // A run of one point has no segment to draw, so it becomes a dot of radius 4 units
                // carrying its series index.
                if (points.size() == 1) {
                    marks.push_back(ChartCircle{at(points.front().x, points.front().y), 4 * u_, series.stroke.colour,
                                                std::nullopt, ChartRole::Dot, false, static_cast<int>(k)});
                    continue;
                }
                addClipped(marks, points, series.stroke, static_cast<int>(k));
            }
        }
        // The site's point is added last so that it lies over every curve.
        marks.push_back(frame_.point(at(content.site.point.x, content.site.point.y), content.site.hollow, PointColour,
                                     ChartRole::Site));
    }

    // A run as polylines inside the plot: one where it stays inside, as the
    // curves always do on their own axes.
    void addClipped(std::vector<ChartMark>& marks, const std::vector<ChartPoint>& points, const ChartStroke& runStroke,
                    int series) const
    {
        ChartPolyline line{{}, runStroke, series};
        for (std::size_t i = 1; i < points.size(); ++i) {
            const auto part = ClipSegment(at(points[i - 1].x, points[i - 1].y), at(points[i].x, points[i].y), plot_);
            if (!part) {
                if (line.points.size() > 1)
                    marks.push_back(line);
                line.points.clear();
                continue;
            }
            // A new polyline starts when the clipped segment does not continue from the last
            // point, that is after the run left the plot or was cut at an edge. Equality holds for
            // joined segments because ClipSegment returns unclipped ends unchanged.
            if (line.points.empty() || !(line.points.back() == part->first)) {
                if (line.points.size() > 1)
                    marks.push_back(line);
                line.points = {part->first};
            }
            line.points.push_back(part->second);
        }
        // A polyline of fewer than two points draws nothing and is dropped.
        if (line.points.size() > 1)
            marks.push_back(std::move(line));
    }

    // The curves' samples and texts in two columns, the extrapolated spans'
    // after them, then the site's point and the clear space a row each.
    void layLegend(std::vector<ChartMark>& marks, const PanelContent& content) const
    {
        ChartFrame::Legend legend(frame_, 2, 95);
        const double row = legend.row();
        for (const Series& series : content.series) {
            const ChartXY corner = legend.next();
            legend.line(marks, corner, series.stroke);
            legend.label(marks, corner, series.label);
        }
        if (!content.extrapolated.empty()) {
            const ChartXY corner = legend.next();
            // The sample is outside the plot, so it is not cut to it; it is inset 4 units from the
            // top and bottom of its row.
            marks.push_back(hatch(Box(corner.x, corner.y + 4 * u_, 48 * u_, row - 8 * u_), std::nullopt, false));
            legend.label(marks, corner, captions_.extrapolated);
        }
        // The site's point always starts a new row, after the curves and the hatching sample.
        legend.newRow();
        ChartXY corner = legend.next();
        marks.push_back(
            frame_.point(legend.sampleCentre(corner), content.site.hollow, PointColour, ChartRole::SiteSample));
        legend.label(marks, corner, content.site.label);
        // Without a clear space the legend has no fits row.
        if (!space_)
            return;
        legend.newRow();
        corner = legend.next();
        // The shaded sample fills the lower half of the row, less 4 units, beneath the space
        // line's sample.
        ChartRectangle fits = Box(corner.x, corner.y + row / 2, 48 * u_, row / 2 - 4 * u_);
        fits.fill = FitsColour;
        marks.push_back(fits);
        legend.line(marks, corner, stroke(ChartSpaceColour, 3));
        legend.label(marks, corner, captions_.space);
    }

    ChartFrame frame_;
    double u_;
    ChartAxis y_;
    std::optional<double> space_;
    // A reference: the captions must outlive the layout, as they do in DescribeChart, where both
    // are locals.
    const ChartCaptions& captions_;
    // Zero until the first lay; each call replaces it with that panel's plot.
    ChartRectangle plot_{};
};

// The span of the deflections the panels show, with the clear space.
std::pair<double, double> DeflectionSpan(const DeflectionChart& chart)
{
    // Starts from the site's deflection, so the span is never empty even when no curve has a
    // point.
    double low = chart.deflection;
    double high = chart.deflection;
    const auto take = [&](const ChartCurve& curve) {
        for (const auto& points : curve.runs) {
            for (const ChartPoint& point : points) {
                low = std::min(low, point.y);
                high = std::max(high, point.y);
            }
        }
    };
    for (const ChartCurve& curve : chart.speedCurves)
        take(curve);
    take(chart.offsetCurve);
    if (chart.clearSpace) {
        low = std::min(low, *chart.clearSpace);
        high = std::max(high, *chart.clearSpace);
    }
    return {low, high};
}

// The range itself, with the round axis's step for its ticks.
ChartAxis ExactAxis(const ChartRange& range, int ticks)
{
    // The ends stay exactly those of the range; only the tick step is rounded.
    return {range.from, range.to, RoundChartAxis(range.from, range.to, ticks).step};
}

}  // namespace

ChartAxis RoundChartAxis(double low, double high, int ticks)
{
    // A span of almost no width is widened by 1 on each side, so raw is above zero and its
    // logarithm is defined.
    if (high - low < 1e-9) {
        low -= 1;
        high += 1;
    }
    // For 3.2 to 17.8 with 8 ticks: raw is 1.825 and power 1, so the step is 2 and the axis runs
    // from 2 to 18. A raw above 5 times power takes 10 times power.
    const double raw = (high - low) / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (raw <= factor * power) {
            step = factor * power;
            break;
        }
    }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

std::vector<double> ChartTicks(const ChartAxis& axis)
{
    std::vector<double> values;
    // Ticks are formed as whole multiples k times step, not by adding steps, and the slack of a
    // millionth of a step keeps the ends when rounding puts them a hair out; {2, 18, 2} gives 2,
    // 4, and on to 18.
    const double slack = axis.step * 1e-6;
    for (double k = std::ceil((axis.from - slack) / axis.step); k * axis.step <= axis.to + slack; ++k)
        values.push_back(k * axis.step);
    return values;
}

std::optional<std::pair<ChartXY, ChartXY>> ClipSegment(ChartXY a, ChartXY b, const ChartRectangle& box)
{
    // Liang and Barsky's: the segment's parameter range inside each edge's
    // half-plane. A point a rounding error outside an edge counts as on it,
    // and is moved onto it, so that a run that follows an edge stays whole.
    const double slack = 1e-12 * std::max({1.0, std::abs(box.width), std::abs(box.height)});
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double enter = 0;
    double leave = 1;
    const auto keep = [&](double p, double q) {
        // A segment parallel to an edge is inside that edge's half-plane throughout or nowhere.
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        // A negative p means the segment enters across this edge, so the entry parameter can only
        // rise; a positive one means it leaves, so the exit can only fall.
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!keep(-dx, a.x - box.x + slack) || !keep(dx, box.x + box.width - a.x + slack) ||
        !keep(-dy, a.y - box.y + slack) || !keep(dy, box.y + box.height - a.y + slack))
        return std::nullopt;
    // A segment that only touches the box leaves nothing to draw.
    if ((leave - enter) * std::hypot(dx, dy) <= 16 * slack)
        return std::nullopt;
    const auto point = [&](double t) {
        // Unclipped ends are returned exactly, which lets addClipped join consecutive segments by
        // equality; clamping puts points just outside the box onto its edge.
        const ChartXY on = t == 0 ? a : t == 1 ? b : ChartXY{a.x + t * dx, a.y + t * dy};
        return ChartXY{std::clamp(on.x, box.x, box.x + box.width), std::clamp(on.y, box.y, box.y + box.height)};
    };
    return std::pair{point(enter), point(leave)};
}

ChartDescription DescribeChart(const DeflectionChart& chart, double width, double height,
                               std::string_view decimalSeparator)
{
    // Text and lines keep their size against the shorter side; the plots
    // stretch to fill the rest.
    const double unit = ChartFrame::UnitFor(width, height);
    // The captions are written once and shared by both panels.
    const ChartCaptions captions = CaptionsOf(chart, decimalSeparator);
    const auto [low, high] = DeflectionSpan(chart);
    // Used only to make the curves' strokes at the chart's unit.
    const ChartFrame scale(unit, decimalSeparator);
    // One y axis of about 8 round ticks over the span of both panels, so their deflections line
    // up.
    PanelLayout layout(unit, decimalSeparator, RoundChartAxis(low, high, 8), chart, captions);

    const ChartColour colours[] = {SiteColour, BelowColour, AboveColour};
    const std::vector<double> patterns[] = {{}, {4, 2}, {4, 2, 1, 2}};
    PanelContent bySpeed{captions.speedTitle,
                         captions.speedAxis,
                         ExactAxis(chart.speedRange, 7),
                         {},
                         chart.speedExtrapolated,
                         {{chart.designSpeed, chart.deflection}, captions.speedSite, chart.siteExtrapolated}};
    // At most three speed curves are shown, one for each colour and dash pattern; the first is
    // drawn 4 units wide and the others 3.
    for (std::size_t k = 0; k < chart.speedCurves.size() && k < 3; ++k)
        bySpeed.series.push_back(
            {&chart.speedCurves[k], scale.stroke(colours[k], k == 0 ? 4 : 3, patterns[k]), captions.speedCurves[k]});
    const PanelContent byOffset{captions.offsetTitle,
                                captions.offsetAxis,
                                ExactAxis(chart.offsetRange, 7),
                                {{&chart.offsetCurve, scale.stroke(SiteColour, 4), captions.offsetCurve}},
                                chart.offsetExtrapolated,
                                {{chart.barrierOffset, chart.deflection}, captions.offsetSite, chart.siteExtrapolated}};

    ChartDescription description{width, height, {}};
    // The two panels split the box's width evenly and each takes its full height.
    const double half = width / 2;
    description.panels.push_back(layout.lay(0, 0, half, height, bySpeed));
    description.panels.push_back(layout.lay(half, 0, half, height, byOffset));
    return description;
}
