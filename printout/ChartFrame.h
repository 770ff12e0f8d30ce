#pragma once

#include "printout/ChartDescription.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Every chart is laid out in units of a 1600 x 1000 chart, scaled to its box
// by the box's tighter side.
inline constexpr double ChartWidth = 1600;
inline constexpr double ChartHeight = 1000;

inline constexpr ChartColour ChartBlack{0, 0, 0};
inline constexpr ChartColour ChartGridColour{200, 200, 200};
inline constexpr ChartColour ChartSpaceColour{30, 120, 50};

// What every chart's panel shares: the plot placed in its band with room for
// the axes' labels, the values' place in it, the title, the grid, the axes'
// ticks and titles, a site's point and the legend's rows, so that the site's
// chart and the corridor's look alike.
class ChartFrame
{
public:
    using Label = std::function<std::string(double)>;

    // unit: the box's units for one unit of the 1600 x 1000 chart.
    ChartFrame(double unit, std::string_view decimalSeparator);

    static double UnitFor(double width, double height);

    // Places the plot in the band from left, top, with bottomRoom under it
    // for the axis's labels and the legend, and room on the left for the
    // widest of y's tick labels; the panel with its title and frame.
    ChartPanel place(const std::string& title, double left, double top, double width, double height, double bottomRoom,
                     const ChartAxis& x, const ChartAxis& y);

    const ChartRectangle& plot() const { return plot_; }
    double unit() const { return u_; }
    const ChartAxis& x() const { return x_; }
    const ChartAxis& y() const { return y_; }

    std::string number(double value) const;
    ChartXY at(double x, double y) const;
    ChartStroke stroke(ChartColour colour, double width, std::vector<double> pattern = {}) const;

    // Sizes in the box's units.
    static double TextWidth(std::string_view text, double size, bool bold);
    static double TopBaseline(double top, double size, bool bold);
    // The baseline of a line centred on the height of a band, as the
    // font's ascent and descent stand.
    static double CentredBaseline(double top, double height, double size, bool bold);
    static ChartText Run(std::string text, double size, bool bold, double x, double baseline);
    // Centred across and down a band.
    static ChartText Centred(std::string text, double size, bool bold, double left, double top, double width,
                             double height);

    // The grid's lines at the ticks of both axes.
    void grid(std::vector<ChartMark>& marks) const;
    // The ticks, their labels (x's by xLabel) and the axes' titles; left is
    // the panel's left edge, where y's title turns.
    void axes(std::vector<ChartMark>& marks, const Label& xLabel, const std::string& xTitle, const std::string& yTitle,
              double left) const;
    // A point: filled with colour, or hollow in it where it lies beyond the
    // tables.
    ChartCircle point(ChartXY centre, bool hollow, ChartColour colour, ChartRole role) const;

    // The legend's rows under the plot, in columns.
    class Legend
    {
    public:
        Legend(const ChartFrame& frame, int columns, double below);
        // The next slot's corner, row by row.
        ChartXY next();
        // Moves on to the start of a row, unless there already.
        void newRow();
        double row() const { return row_; }
        // A sample's centre in a slot.
        ChartXY sampleCentre(ChartXY corner) const;
        void label(std::vector<ChartMark>& marks, ChartXY corner, const std::string& text) const;
        void line(std::vector<ChartMark>& marks, ChartXY corner, const ChartStroke& stroke) const;

    private:
        const ChartFrame& frame_;
        int columns_;
        double row_;
        double top_;
        double column_;
        int slot_ = 0;
    };

private:
    double u_;
    std::string separator_;
    ChartAxis x_{};
    ChartAxis y_{};
    ChartRectangle plot_{};
};
