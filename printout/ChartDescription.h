#pragma once

#include "calculation/DeflectionChart.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A site's chart as every surface draws it: the SVG that the command line
// writes and the page shows, and Qt's image, PDF and design sheet. All places
// are in the units of the box the chart was laid out for, from its top-left
// corner, y downwards. A drawer draws what it is given and nothing else: the
// axes are rounded, the ticks chosen, the texts written and measured with the
// report font's widths, and the lines clipped to the plot here.

struct ChartColour
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    friend bool operator==(const ChartColour&, const ChartColour&) = default;
};

struct ChartXY
{
    double x = 0;
    double y = 0;

    friend bool operator==(const ChartXY&, const ChartXY&) = default;
};

// Butt ends and round joins; dashes alternate drawn and left lengths, empty
// for a solid line.
struct ChartStroke
{
    ChartColour colour;
    double width = 1;
    std::vector<double> dashes;

    friend bool operator==(const ChartStroke&, const ChartStroke&) = default;
};

// A mark's name, which tests and the page's styles find it by.
enum class ChartRole
{
    None,
    Fits,         // the region at or below the clear space
    Space,        // the clear space's line
    Site,         // the site's point on a plot
    SiteSample,   // the site's point in a legend
    Dot,          // a run of one point
    Plot,         // the plot's frame
    Short,        // the cross on a site that does not fit its clear space
    NotComputed,  // a site without a deflection, marked on the axis
};

struct ChartLine
{
    ChartXY from;
    ChartXY to;
    ChartStroke stroke;
    ChartRole role = ChartRole::None;
};

// A run of a curve; series is its curve's place among the panel's curves.
struct ChartPolyline
{
    std::vector<ChartXY> points;
    ChartStroke stroke;
    int series = 0;
};

struct ChartRectangle
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::optional<ChartColour> fill;
    std::optional<ChartStroke> stroke;
    ChartRole role = ChartRole::None;
};

struct ChartCircle
{
    ChartXY centre;
    double radius = 0;
    std::optional<ChartColour> fill;
    std::optional<ChartStroke> stroke;
    ChartRole role = ChartRole::None;
    bool hollow = false;        // the site lies beyond the tables
    std::optional<int> series;  // a run of one point
};

// A line of text in the report font, kerning off, size in the box's units;
// x is its left edge and baseline the y of its baseline. A turned run reads
// upwards: x and baseline are then taken in the frame turned a quarter to
// the left about turnedAbout.
struct ChartText
{
    std::string text;
    double size = 0;
    bool bold = false;
    double x = 0;
    double baseline = 0;
    double width = 0;
    std::optional<ChartXY> turnedAbout;
};

// Diagonal lines clipped to a box: the spans beyond the tables, over the
// shaded region that fits. span is the axis's span hatched, none for a
// legend's sample.
struct ChartHatching
{
    std::vector<ChartLine> lines;
    std::optional<ChartRange> span;
};

using ChartMark = std::variant<ChartLine, ChartPolyline, ChartRectangle, ChartCircle, ChartText, ChartHatching>;

// One panel, drawn in the order of its members: the title, what lies inside
// the plot (already clipped to it), the axes with their ticks, frame and
// titles, then the legend.
struct ChartPanel
{
    ChartRectangle plot;  // the plot's frame
    ChartRange x;         // the axes' spans across the plot
    ChartRange y;
    std::vector<ChartMark> title;
    std::vector<ChartMark> inside;
    std::vector<ChartMark> axes;
    std::vector<ChartMark> legend;
};

// What a reader of the chart is told it shows.
inline constexpr std::string_view ChartLabel =
    "Chart: the maximum deflection against design speed and against barrier offset";

struct ChartDescription
{
    double width = 0;
    double height = 0;
    std::vector<ChartPanel> panels;       // a site's: against design speed, then against barrier offset
    std::string_view label = ChartLabel;  // what a reader is told it shows
};

// The chart laid out in a box of width x height units: text and lines sized
// as in a 1600 x 1000 chart scaled by the box's tighter side, the plots
// stretched to fill the rest; numbers use decimalSeparator.
ChartDescription DescribeChart(const DeflectionChart& chart, double width, double height,
                               std::string_view decimalSeparator);

// The axis that DescribeChart draws for a span: its start, end and tick step.
struct ChartAxis
{
    double from = 0;
    double to = 0;
    double step = 1;
};

// Round ticks, about ticks of them, over a span widened to whole steps.
ChartAxis RoundChartAxis(double low, double high, int ticks);

// The multiples of the axis's step from its start to its end.
std::vector<double> ChartTicks(const ChartAxis& axis);

// The part of the segment from a to b inside the box, if any.
std::optional<std::pair<ChartXY, ChartXY>> ClipSegment(ChartXY a, ChartXY b, const ChartRectangle& box);
