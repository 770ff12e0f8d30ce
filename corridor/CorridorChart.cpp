#include "corridor/CorridorChart.h"

#include "calculation/ResultText.h"
#include "printout/ChartFrame.h"
#include "printout/ChartSvg.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr ChartColour FitColour{31, 78, 154};
constexpr ChartColour ShortColour{192, 40, 30};
constexpr ChartColour NotComputedColour{90, 90, 90};

class CorridorLayout
{
public:
    CorridorLayout(const CorridorSummary& summary, double width, double height)
        : summary_(summary)
        , u_(ChartFrame::UnitFor(width, height))
        , frame_(u_, summary.decimalSeparator)
        , width_(width)
        , height_(height)
    {
    }

    ChartDescription describe()
    {
        axes();
        ChartPanel panel =
            frame_.place("Maximum deflection along the corridor", 0, 0, width_, height_, 200 * u_, x_, y_);
        plot_ = frame_.plot();
        inside(panel.inside);
        std::string xTitle = "Row of the file";
        if (summary_.stationColumn)
            xTitle = summary_.stationUnit == StationUnit::Feet ? "Station (ft)" : "Station (km+m)";
        frame_.axes(
            panel.axes, [this](double value) { return station(value); }, xTitle, "Maximum deflection (in)", 0);
        legend(panel.legend);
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
        // The stations' span with a twentieth of it either side, its
        // ticks on round stations within it; never finer than a foot (metre)
        // or a row.
        const double pad = right > left ? (right - left) / 20 : 0.5;
        x_ = {left - pad, right + pad, std::max(1.0, RoundChartAxis(left - pad, right + pad, 8).step)};
        // An inch at the least, so that a chart without a deflection still
        // stands on 0.
        y_ = RoundChartAxis(0, std::max(top, 1.0), 8);
    }

    std::string station(double value) const
    {
        if (!summary_.stationColumn)
            return SevenDigitText(value, summary_.decimalSeparator);
        return StationText(value, summary_.stationUnit, summary_.decimalSeparator);
    }

    ChartStroke stroke(ChartColour colour, double width) const { return frame_.stroke(colour, width); }

    ChartXY at(double x, double y) const { return frame_.at(x, y); }

    // A site's point: filled, or hollow where its deflection is
    // extrapolated; red and crossed where it does not fit.
    void point(std::vector<ChartMark>& marks, ChartXY centre, bool hollow, bool shortOfSpace, ChartRole role) const
    {
        marks.push_back(frame_.point(centre, hollow, shortOfSpace ? ShortColour : FitColour, role));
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
    // halfway to the one after (the ends as far out as the other half, within
    // the plot), the steps joined where neighbours both give one. Sites on
    // one station share its step.
    void spaceSteps(std::vector<ChartMark>& marks) const
    {
        std::vector<const CorridorSite*> placed;
        for (const CorridorSite& site : summary_.sites) {
            if (site.place)
                placed.push_back(&site);
        }
        ChartPolyline line{{}, stroke(ChartSpaceColour, 3), 0};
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
                // The end steps stop at the plot's edges.
                const ChartXY from = at(std::max(here - fromHalf, x_.from), level);
                const ChartXY to = at(std::min(here + toHalf, x_.to), level);
                if (!line.points.empty() && line.points.back().x > from.x)
                    flush();
                line.points.push_back(from);
                line.points.push_back(to);
            }
            before = here;
            first = end;
        }
        flush();
    }

    void inside(std::vector<ChartMark>& marks) const
    {
        frame_.grid(marks);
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

    // One row of samples under the plot: the kinds of point, the clear space
    // and the sites not computed.
    void legend(std::vector<ChartMark>& marks) const
    {
        ChartFrame::Legend legend(frame_, 3, 100);
        ChartXY corner = legend.next();
        point(marks, legend.sampleCentre(corner), false, false, ChartRole::SiteSample);
        legend.label(marks, corner, "Site's maximum deflection");
        corner = legend.next();
        point(marks, legend.sampleCentre(corner), true, false, ChartRole::SiteSample);
        legend.label(marks, corner, "Extrapolated beyond the tables");
        corner = legend.next();
        point(marks, legend.sampleCentre(corner), false, true, ChartRole::SiteSample);
        legend.label(marks, corner, "Does not fit its clear space");
        corner = legend.next();
        legend.line(marks, corner, stroke(ChartSpaceColour, 3));
        legend.label(marks, corner, "Clear space behind the barrier (in)");
        corner = legend.next();
        const ChartXY centre = legend.sampleCentre(corner);
        notComputed(marks, centre.x, centre.y);
        legend.label(marks, corner, "Not computed (on the axis)");
    }

    const CorridorSummary& summary_;
    double u_;
    ChartFrame frame_;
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
