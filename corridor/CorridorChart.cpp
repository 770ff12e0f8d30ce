#include "corridor/CorridorChart.h"

#include "calculation/ResultText.h"
#include "printout/ChartSvg.h"
#include "printout/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace
{

// Every measure is in units of a 1600 x 1000 chart, scaled to the box, as
// the site's chart is.
constexpr double ChartWidth = 1600;
constexpr double ChartHeight = 1000;
constexpr double UnitsPerMillimetre = 72 / 25.4;

constexpr ChartColour Black{0, 0, 0};
constexpr ChartColour FitColour{31, 78, 154};
constexpr ChartColour ShortColour{192, 40, 30};
constexpr ChartColour SpaceColour{30, 120, 50};
constexpr ChartColour GridColour{200, 200, 200};
constexpr ChartColour NotComputedColour{90, 90, 90};

class CorridorLayout
{
public:
    CorridorLayout(const CorridorSummary& summary, double width, double height)
        : summary_(summary)
        , u_(std::min(width / ChartWidth, height / ChartHeight))
        , width_(width)
        , height_(height)
    {
    }

    ChartDescription describe()
    {
        axes();
        ChartPanel panel;
        double widest = 0;
        for (const double value : ChartTicks(y_))
            widest = std::max(widest, textWidth(number(value), 20 * u_, false));
        const double room = std::max(110 * u_, widest + 72 * u_);
        plot_.x = room;
        plot_.y = 60 * u_;
        plot_.width = width_ - room - 40 * u_;
        plot_.height = height_ - 60 * u_ - 200 * u_;
        panel.x = {x_.from, x_.to};
        panel.y = {y_.from, y_.to};
        panel.title.push_back(centred("Maximum deflection along the corridor", 26 * u_, true, 0, 0, width_, 50 * u_));
        inside(panel.inside);
        axisMarks(panel.axes);
        legend(panel.legend);
        panel.plot = plot_;
        panel.plot.stroke = stroke(Black, 2);
        panel.plot.role = ChartRole::Plot;
        ChartDescription description{width_, height_, {}, CorridorChartLabel};
        description.panels.push_back(std::move(panel));
        return description;
    }

private:
    // The stations' span, and the deflections' and clear spaces' from 0, so
    // that the sites not computed sit on the axis below every point.
    void axes()
    {
        double left = 0;
        double right = 0;
        double top = 0;
        bool placed = false;
        for (const CorridorSite& site : summary_.sites) {
            if (!site.place)
                continue;
            left = placed ? std::min(left, *site.place) : *site.place;
            right = placed ? std::max(right, *site.place) : *site.place;
            placed = true;
            for (const std::optional<double>& value : {site.deflectionValue, site.clearSpaceValue}) {
                if (value && std::isfinite(*value))
                    top = std::max(top, *value);
            }
        }
        // The stations' span with room for the end sites' half steps, its
        // ticks on round stations within it; never finer than a foot (metre)
        // or a row.
        const double pad = right > left ? (right - left) / 20 : 0.5;
        x_ = {left - pad, right + pad, std::max(1.0, RoundChartAxis(left - pad, right + pad, 8).step)};
        // An inch at the least, so that a chart without a deflection still
        // stands on 0.
        y_ = RoundChartAxis(0, std::max(top, 1.0), 8);
    }

    std::string number(double value) const { return SevenDigitText(value, summary_.decimalSeparator); }

    std::string station(double value) const
    {
        if (!summary_.stationColumn)
            return SevenDigitText(value, summary_.decimalSeparator);
        return StationText(value, summary_.stationUnit, summary_.decimalSeparator);
    }

    static double textWidth(std::string_view text, double size, bool bold)
    {
        return TextWidth(text, {size, bold}) * UnitsPerMillimetre;
    }

    static ChartText run(std::string text, double size, bool bold, double x, double baseline)
    {
        const double width = textWidth(text, size, bold);
        return {std::move(text), size, bold, x, baseline, width, std::nullopt};
    }

    static double centredBaseline(double top, double height, double size, bool bold)
    {
        const TextStyle style{size, bold};
        return top + (height - LineSpacing(style) * UnitsPerMillimetre) / 2 + Ascent(style) * UnitsPerMillimetre;
    }

    static ChartText centred(std::string text, double size, bool bold, double left, double top, double width,
                             double height)
    {
        ChartText line = run(std::move(text), size, bold, left, centredBaseline(top, height, size, bold));
        line.x = left + (width - line.width) / 2;
        return line;
    }

    ChartStroke stroke(ChartColour colour, double width) const { return {colour, width * u_, {}}; }

    ChartXY at(double x, double y) const
    {
        return {plot_.x + (x - x_.from) / (x_.to - x_.from) * plot_.width,
                plot_.y + plot_.height - (y - y_.from) / (y_.to - y_.from) * plot_.height};
    }

    // A site's point: filled, or hollow where its deflection is
    // extrapolated; red and crossed where it does not fit.
    void point(std::vector<ChartMark>& marks, ChartXY centre, bool hollow, bool shortOfSpace, ChartRole role) const
    {
        const ChartColour colour = shortOfSpace ? ShortColour : FitColour;
        ChartCircle circle{centre, 9 * u_, std::nullopt, std::nullopt, role, hollow, std::nullopt};
        if (hollow) {
            circle.stroke = stroke(colour, 4);
        } else {
            circle.stroke = stroke(Black, 2);
            circle.fill = colour;
        }
        marks.push_back(circle);
        if (!shortOfSpace)
            return;
        const double arm = 15 * u_;
        for (const double turn : {1.0, -1.0}) {
            marks.push_back(ChartLine{{centre.x - arm, centre.y - turn * arm},
                                      {centre.x + arm, centre.y + turn * arm},
                                      stroke(ShortColour, 3),
                                      ChartRole::Short});
        }
    }

    // A site not computed: a cross on the axis at its station.
    void notComputed(std::vector<ChartMark>& marks, double x, double y) const
    {
        const double arm = 9 * u_;
        for (const double turn : {1.0, -1.0}) {
            marks.push_back(ChartLine{{x - arm, y - turn * arm},
                                      {x + arm, y + turn * arm},
                                      stroke(NotComputedColour, 3),
                                      ChartRole::NotComputed});
        }
    }

    // Each site's clear space level from halfway to the station before to
    // halfway to the one after (the ends as far out as the other half), the
    // steps joined where neighbours both give one. Sites on one station
    // share its step.
    void spaceSteps(std::vector<ChartMark>& marks) const
    {
        std::vector<const CorridorSite*> placed;
        for (const CorridorSite& site : summary_.sites) {
            if (site.place)
                placed.push_back(&site);
        }
        ChartPolyline line{{}, stroke(SpaceColour, 3), 0};
        const auto flush = [&] {
            if (line.points.size() > 1)
                marks.push_back(line);
            line.points.clear();
        };
        std::optional<double> before;
        for (std::size_t first = 0; first < placed.size();) {
            const double here = *placed[first]->place;
            std::size_t end = first;
            while (end < placed.size() && *placed[end]->place == here)
                ++end;
            const std::optional<double> after =
                end < placed.size() ? std::optional<double>(*placed[end]->place) : std::nullopt;
            const double fromHalf = before ? (here - *before) / 2 : after ? (*after - here) / 2 : 0.5;
            const double toHalf = after ? (*after - here) / 2 : fromHalf;
            for (std::size_t k = first; k < end; ++k) {
                if (!placed[k]->clearSpaceValue) {
                    flush();
                    continue;
                }
                const double level = std::clamp(*placed[k]->clearSpaceValue, y_.from, y_.to);
                if (!line.points.empty() && line.points.back().x > at(here - fromHalf, level).x)
                    flush();
                line.points.push_back(at(here - fromHalf, level));
                line.points.push_back(at(here + toHalf, level));
            }
            before = here;
            first = end;
        }
        flush();
    }

    void inside(std::vector<ChartMark>& marks) const
    {
        for (const double value : ChartTicks(x_))
            marks.push_back(ChartLine{at(value, y_.from), at(value, y_.to), stroke(GridColour, 1)});
        for (const double value : ChartTicks(y_))
            marks.push_back(ChartLine{at(x_.from, value), at(x_.to, value), stroke(GridColour, 1)});
        spaceSteps(marks);
        for (const CorridorSite& site : summary_.sites) {
            if (!site.place)
                continue;
            if (!site.deflectionValue || !std::isfinite(*site.deflectionValue)) {
                notComputed(marks, at(*site.place, y_.from).x, plot_.y + plot_.height);
                continue;
            }
            point(marks, at(*site.place, *site.deflectionValue), site.extrapolated, site.fits == "no", ChartRole::Site);
        }
    }

    void axisMarks(std::vector<ChartMark>& marks) const
    {
        const double size = 20 * u_;
        for (const double value : ChartTicks(x_)) {
            const ChartXY base = at(value, y_.from);
            marks.push_back(ChartLine{base, {base.x, base.y + 10 * u_}, stroke(Black, 2)});
            ChartText label =
                run(station(value), size, false, 0, base.y + 14 * u_ + Ascent({size, false}) * UnitsPerMillimetre);
            label.x = base.x - label.width / 2;
            marks.push_back(std::move(label));
        }
        for (const double value : ChartTicks(y_)) {
            const ChartXY base = at(x_.from, value);
            marks.push_back(ChartLine{base, {base.x - 10 * u_, base.y}, stroke(Black, 2)});
            const double height = LineSpacing({size, false}) * UnitsPerMillimetre;
            ChartText label =
                run(number(value), size, false, 0, centredBaseline(base.y - height / 2, height, size, false));
            label.x = base.x - 14 * u_ - label.width;
            marks.push_back(std::move(label));
        }
        std::string xTitle = "Row of the file";
        if (summary_.stationColumn)
            xTitle = summary_.stationUnit == StationUnit::Feet ? "Station (ft)" : "Station (km+m)";
        marks.push_back(
            centred(xTitle, 22 * u_, false, plot_.x, plot_.y + plot_.height + 48 * u_, plot_.width, 40 * u_));
        ChartText turned =
            centred("Maximum deflection (in)", 22 * u_, false, -plot_.height / 2, 0, plot_.height, 36 * u_);
        turned.turnedAbout = ChartXY{15 * u_, plot_.y + plot_.height / 2};
        marks.push_back(std::move(turned));
    }

    // One row of samples under the plot: the kinds of point, the clear space
    // and the sites not computed.
    void legend(std::vector<ChartMark>& marks) const
    {
        const double size = 19 * u_;
        const double row = 34 * u_;
        const double top = plot_.y + plot_.height + 100 * u_;
        const double column = plot_.width / 3;
        int slot = 0;
        const auto next = [&] {
            const ChartXY corner{plot_.x + (slot % 3) * column, top + (slot / 3) * row};
            ++slot;
            return corner;
        };
        const auto label = [&](ChartXY corner, const std::string& text) {
            marks.push_back(run(text, size, false, corner.x + 58 * u_, centredBaseline(corner.y, row, size, false)));
        };
        ChartXY corner = next();
        point(marks, {corner.x + 24 * u_, corner.y + row / 2}, false, false, ChartRole::SiteSample);
        label(corner, "Site's maximum deflection");
        corner = next();
        point(marks, {corner.x + 24 * u_, corner.y + row / 2}, true, false, ChartRole::SiteSample);
        label(corner, "Extrapolated beyond the tables");
        corner = next();
        point(marks, {corner.x + 24 * u_, corner.y + row / 2}, false, true, ChartRole::SiteSample);
        label(corner, "Does not fit its clear space");
        corner = next();
        marks.push_back(ChartLine{
            {corner.x, corner.y + row / 2}, {corner.x + 48 * u_, corner.y + row / 2}, stroke(SpaceColour, 3)});
        label(corner, "Clear space behind the barrier (in)");
        corner = next();
        notComputed(marks, corner.x + 24 * u_, corner.y + row / 2);
        label(corner, "Not computed (on the axis)");
    }

    const CorridorSummary& summary_;
    double u_;
    double width_;
    double height_;
    ChartAxis x_{};
    ChartAxis y_{};
    ChartRectangle plot_{};
};

}  // namespace

ChartDescription DescribeCorridorChart(const CorridorSummary& summary, double width, double height)
{
    return CorridorLayout(summary, width, height).describe();
}

std::string CorridorChartSvg(const CorridorSummary& summary)
{
    return ChartSvg(DescribeCorridorChart(summary, ChartWidth, ChartHeight));
}
