#include "printout/ChartDescription.h"

#include "calculation/ResultText.h"
#include "printout/TextMeasure.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{

// Every measure is in units of a 1600 x 1000 chart, scaled to the box.
constexpr double ChartWidth = 1600;
constexpr double ChartHeight = 1000;

constexpr ChartColour Black{0, 0, 0};
constexpr ChartColour SiteColour{31, 78, 154};
constexpr ChartColour BelowColour{201, 110, 20};
constexpr ChartColour AboveColour{110, 110, 110};
constexpr ChartColour PointColour{192, 40, 30};
constexpr ChartColour SpaceColour{30, 120, 50};
constexpr ChartColour FitsColour{30, 120, 50, 45};
constexpr ChartColour GridColour{200, 200, 200};
constexpr ChartColour HatchColour{120, 90, 150};

// The report font's measures are in millimetres for a size in points; a size
// in the box's units gives them in the same units.
constexpr double UnitsPerMillimetre = 72 / 25.4;

double Width(std::string_view text, double size, bool bold)
{
    return TextWidth(text, {size, bold}) * UnitsPerMillimetre;
}

// The baseline of a line of text centred on the height of a band, as the
// font's ascent and descent stand.
double CentredBaseline(double top, double height, double size, bool bold)
{
    const TextStyle style{size, bold};
    return top + (height - LineSpacing(style) * UnitsPerMillimetre) / 2 + Ascent(style) * UnitsPerMillimetre;
}

double TopBaseline(double top, double size, bool bold)
{
    return top + Ascent({size, bold}) * UnitsPerMillimetre;
}

ChartRectangle Box(double x, double y, double width, double height)
{
    ChartRectangle box;
    box.x = x;
    box.y = y;
    box.width = width;
    box.height = height;
    return box;
}

// A stroke width and dashes in the 1600 x 1000 chart's units, the dashes in
// widths, as the box's units.
ChartStroke Stroke(ChartColour colour, double width, std::vector<double> pattern, double unit)
{
    for (double& dash : pattern)
        dash *= width * unit;
    return {colour, width * unit, std::move(pattern)};
}

// A curve as a panel draws it.
struct Series
{
    const ChartCurve* curve;
    ChartStroke stroke;
    std::string label;
};

struct SiteMark
{
    ChartPoint point;
    std::string label;
    bool hollow;
};

// What one panel shows.
struct PanelContent
{
    std::string title;
    std::string xTitle;
    ChartAxis x;
    std::vector<Series> series;
    std::vector<ChartRange> extrapolated;
    SiteMark site;
};

class PanelLayout
{
public:
    PanelLayout(double unit, std::string_view separator, const ChartAxis& y, const DeflectionChart& chart,
                const ChartCaptions& captions)
        : u_(unit)
        , separator_(separator)
        , y_(y)
        , space_(chart.clearSpace)
        , captions_(captions)
    {
    }

    ChartPanel lay(double left, double top, double width, double height, const PanelContent& content)
    {
        x_ = content.x;
        ChartPanel panel;
        // Room on the left for the widest tick label and the axis's title.
        double widest = 0;
        for (const double value : ChartTicks(y_))
            widest = std::max(widest, Width(number(value), 20 * u_, false));
        const double room = std::max(110 * u_, widest + 72 * u_);
        plot_.x = left + room;
        plot_.y = top + 60 * u_;
        plot_.width = width - room - 40 * u_;
        plot_.height = height - 60 * u_ - 240 * u_;
        panel.x = {x_.from, x_.to};
        panel.y = {y_.from, y_.to};

        panel.title.push_back(centred(content.title, 26 * u_, true, left, top, width, 50 * u_));
        layInside(panel.inside, content);
        layAxes(panel.axes, content.xTitle, left);
        layLegend(panel.legend, content);
        panel.plot = plot_;
        panel.plot.stroke = stroke(Black, 2);
        panel.plot.role = ChartRole::Plot;
        return panel;
    }

private:
    std::string number(double value) const { return SevenDigitText(value, separator_); }

    ChartStroke stroke(ChartColour colour, double width, std::vector<double> pattern = {}) const
    {
        return Stroke(colour, width, std::move(pattern), u_);
    }

    ChartXY at(double x, double y) const
    {
        return {plot_.x + (x - x_.from) / (x_.to - x_.from) * plot_.width,
                plot_.y + plot_.height - (y - y_.from) / (y_.to - y_.from) * plot_.height};
    }

    static ChartText run(std::string text, double size, bool bold, double x, double baseline)
    {
        const double width = Width(text, size, bold);
        return {std::move(text), size, bold, x, baseline, width, std::nullopt};
    }

    // Centred across and down a band.
    static ChartText centred(std::string text, double size, bool bold, double left, double top, double width,
                             double height)
    {
        ChartText line = run(std::move(text), size, bold, left, CentredBaseline(top, height, size, bold));
        line.x = left + (width - line.width) / 2;
        return line;
    }

    // Diagonal lines across box, kept inside it and inside the plot.
    ChartHatching hatch(ChartRectangle box, std::optional<ChartRange> span, bool inPlot) const
    {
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
        for (double x = box.x - box.height; x < box.x + box.width; x += spacing) {
            if (const auto part = ClipSegment({x, bottom}, {x + box.height, box.y}, box))
                hatching.lines.push_back({part->first, part->second, stroke(HatchColour, 1.5)});
        }
        return hatching;
    }

    // The site's point: filled, or hollow where it lies beyond the tables.
    ChartCircle sitePoint(ChartXY centre, bool hollow, ChartRole role) const
    {
        ChartCircle circle{centre, 9 * u_, std::nullopt, std::nullopt, role, hollow, std::nullopt};
        if (hollow) {
            circle.stroke = stroke(PointColour, 4);
        } else {
            circle.stroke = stroke(Black, 2);
            circle.fill = PointColour;
        }
        return circle;
    }

    void layInside(std::vector<ChartMark>& marks, const PanelContent& content) const
    {
        const double bottom = plot_.y + plot_.height;
        if (space_) {
            const double line = std::max(at(x_.from, *space_).y, plot_.y);
            marks.push_back(ChartRectangle{plot_.x, line, plot_.width, std::max(0.0, bottom - line), FitsColour,
                                           std::nullopt, ChartRole::Fits});
        }
        for (const double value : ChartTicks(x_))
            marks.push_back(ChartLine{at(value, y_.from), at(value, y_.to), stroke(GridColour, 1)});
        for (const double value : ChartTicks(y_))
            marks.push_back(ChartLine{at(x_.from, value), at(x_.to, value), stroke(GridColour, 1)});
        for (const ChartRange& span : content.extrapolated) {
            const ChartXY corner = at(span.from, y_.to);
            const ChartXY opposite = at(span.to, y_.from);
            marks.push_back(hatch(Box(corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y), span, true));
        }
        if (space_) {
            if (const auto part = ClipSegment(at(x_.from, *space_), at(x_.to, *space_), plot_))
                marks.push_back(ChartLine{part->first, part->second, stroke(SpaceColour, 3), ChartRole::Space});
        }
        for (std::size_t k = 0; k < content.series.size(); ++k) {
            const Series& series = content.series[k];
            for (const auto& points : series.curve->runs) {
                if (points.size() == 1) {
                    marks.push_back(ChartCircle{at(points.front().x, points.front().y), 4 * u_, series.stroke.colour,
                                                std::nullopt, ChartRole::Dot, false, static_cast<int>(k)});
                    continue;
                }
                addClipped(marks, points, series.stroke, static_cast<int>(k));
            }
        }
        marks.push_back(
            sitePoint(at(content.site.point.x, content.site.point.y), content.site.hollow, ChartRole::Site));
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
            if (line.points.empty() || !(line.points.back() == part->first)) {
                if (line.points.size() > 1)
                    marks.push_back(line);
                line.points = {part->first};
            }
            line.points.push_back(part->second);
        }
        if (line.points.size() > 1)
            marks.push_back(std::move(line));
    }

    void layAxes(std::vector<ChartMark>& marks, const std::string& xTitle, double left) const
    {
        const double size = 20 * u_;
        for (const double value : ChartTicks(x_)) {
            const ChartXY base = at(value, y_.from);
            marks.push_back(ChartLine{base, {base.x, base.y + 10 * u_}, stroke(Black, 2)});
            ChartText label = run(number(value), size, false, 0, TopBaseline(base.y + 14 * u_, size, false));
            label.x = base.x - label.width / 2;
            marks.push_back(std::move(label));
        }
        for (const double value : ChartTicks(y_)) {
            const ChartXY base = at(x_.from, value);
            marks.push_back(ChartLine{base, {base.x - 10 * u_, base.y}, stroke(Black, 2)});
            const double height = LineSpacing({size, false}) * UnitsPerMillimetre;
            ChartText label =
                run(number(value), size, false, 0, CentredBaseline(base.y - height / 2, height, size, false));
            label.x = base.x - 14 * u_ - label.width;
            marks.push_back(std::move(label));
        }
        marks.push_back(
            centred(xTitle, 22 * u_, false, plot_.x, plot_.y + plot_.height + 48 * u_, plot_.width, 40 * u_));
        ChartText turned =
            centred(captions_.deflectionAxis, 22 * u_, false, -plot_.height / 2, 0, plot_.height, 36 * u_);
        turned.turnedAbout = ChartXY{left + 15 * u_, plot_.y + plot_.height / 2};
        marks.push_back(std::move(turned));
    }

    // The curves' samples and texts in two columns, the extrapolated spans'
    // after them, then the site's point and the clear space a row each.
    void layLegend(std::vector<ChartMark>& marks, const PanelContent& content) const
    {
        const double size = 19 * u_;
        const double row = 34 * u_;
        const double top = plot_.y + plot_.height + 95 * u_;
        const double column = plot_.width / 2;
        int slot = 0;
        const auto next = [&]() {
            const ChartXY corner{plot_.x + (slot % 2) * column, top + (slot / 2) * row};
            ++slot;
            return corner;
        };
        const auto label = [&](ChartXY corner, const std::string& text) {
            marks.push_back(run(text, size, false, corner.x + 58 * u_, CentredBaseline(corner.y, row, size, false)));
        };
        const auto sample = [&](ChartXY corner, const ChartStroke& sampleStroke) {
            marks.push_back(
                ChartLine{{corner.x, corner.y + row / 2}, {corner.x + 48 * u_, corner.y + row / 2}, sampleStroke});
        };
        for (const Series& series : content.series) {
            const ChartXY corner = next();
            sample(corner, series.stroke);
            label(corner, series.label);
        }
        if (!content.extrapolated.empty()) {
            const ChartXY corner = next();
            marks.push_back(hatch(Box(corner.x, corner.y + 4 * u_, 48 * u_, row - 8 * u_), std::nullopt, false));
            label(corner, captions_.extrapolated);
        }
        slot += slot % 2;
        ChartXY corner = next();
        marks.push_back(
            sitePoint({corner.x + 24 * u_, corner.y + row / 2}, content.site.hollow, ChartRole::SiteSample));
        label(corner, content.site.label);
        if (!space_)
            return;
        slot += slot % 2;
        corner = next();
        ChartRectangle fits = Box(corner.x, corner.y + row / 2, 48 * u_, row / 2 - 4 * u_);
        fits.fill = FitsColour;
        marks.push_back(fits);
        sample(corner, stroke(SpaceColour, 3));
        label(corner, captions_.space);
    }

    double u_;
    std::string separator_;
    ChartAxis y_;
    std::optional<double> space_;
    const ChartCaptions& captions_;
    ChartAxis x_{};
    ChartRectangle plot_{};
};

// The span of the deflections the panels show, with the clear space.
std::pair<double, double> DeflectionSpan(const DeflectionChart& chart)
{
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
    return {range.from, range.to, RoundChartAxis(range.from, range.to, ticks).step};
}

}  // namespace

ChartAxis RoundChartAxis(double low, double high, int ticks)
{
    if (high - low < 1e-9) {
        low -= 1;
        high += 1;
    }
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
        if (p == 0)
            return q >= 0;
        const double t = q / p;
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
    const double unit = std::min(width / ChartWidth, height / ChartHeight);
    const ChartCaptions captions = CaptionsOf(chart, decimalSeparator);
    const auto [low, high] = DeflectionSpan(chart);
    PanelLayout layout(unit, decimalSeparator, RoundChartAxis(low, high, 8), chart, captions);

    const ChartColour colours[] = {SiteColour, BelowColour, AboveColour};
    const std::vector<double> patterns[] = {{}, {4, 2}, {4, 2, 1, 2}};
    PanelContent bySpeed{captions.speedTitle,
                         captions.speedAxis,
                         ExactAxis(chart.speedRange, 7),
                         {},
                         chart.speedExtrapolated,
                         {{chart.designSpeed, chart.deflection}, captions.speedSite, chart.siteExtrapolated}};
    for (std::size_t k = 0; k < chart.speedCurves.size() && k < 3; ++k)
        bySpeed.series.push_back(
            {&chart.speedCurves[k], Stroke(colours[k], k == 0 ? 4 : 3, patterns[k], unit), captions.speedCurves[k]});
    const PanelContent byOffset{captions.offsetTitle,
                                captions.offsetAxis,
                                ExactAxis(chart.offsetRange, 7),
                                {{&chart.offsetCurve, Stroke(SiteColour, 4, {}, unit), captions.offsetCurve}},
                                chart.offsetExtrapolated,
                                {{chart.barrierOffset, chart.deflection}, captions.offsetSite, chart.siteExtrapolated}};

    ChartDescription description{width, height, {}};
    const double half = width / 2;
    description.panels.push_back(layout.lay(0, 0, half, height, bySpeed));
    description.panels.push_back(layout.lay(half, 0, half, height, byOffset));
    return description;
}
