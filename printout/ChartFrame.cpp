/*
 * Lays out one chart panel in units of a 1600 x 1000 chart, each multiplied by u_, and maps data
 * values to places in its plot. place must be called first: it stores both axes and the plot
 * rectangle, which at, grid, axes, point's callers and Legend all read afterwards. Font measures
 * come from the report font in millimetres and are turned into box units by UnitsPerMillimetre.
 * Legend keeps a reference to its frame and copies the plot's place when it is built, so it must
 * be made after place and must not outlive the frame.
 */
#include "printout/ChartFrame.h"

#include "calculation/ResultText.h"
#include "printout/TextMeasure.h"

#include <algorithm>
#include <utility>

namespace
{

// The report font's measures are in millimetres for a size in points; a size
// in the box's units gives them in the same units.
constexpr double UnitsPerMillimetre = 72 / 25.4;

}  // namespace

ChartFrame::ChartFrame(double unit, std::string_view decimalSeparator)
    : u_(unit)
    , separator_(decimalSeparator)
{
}

double ChartFrame::UnitFor(double width, double height)
{
    // The tighter side decides, so the whole chart fits the box: for 800 x 600, min(0.5, 0.6)
    // gives 0.5.
    return std::min(width / ChartWidth, height / ChartHeight);
}

ChartPanel ChartFrame::place(const std::string& title, double left, double top, double width, double height,
                             double bottomRoom, const ChartAxis& x, const ChartAxis& y)
{
    x_ = x;
    y_ = y;
    double widest = 0;
    // The left margin must hold the widest y tick label at size 20 units, plus 72 units, and is
    // never under 110 units: with u_ 0.5 and a widest label of 60, max(55, 96) gives 96.
    for (const double value : ChartTicks(y_))
        widest = std::max(widest, TextWidth(number(value), 20 * u_, false));
    const double room = std::max(110 * u_, widest + 72 * u_);
    // Reset so that nothing from an earlier place call carries over; plot_ itself keeps no stroke
    // or role, only the returned panel's copy gets them.
    plot_ = {};
    plot_.x = left + room;
    // 60 units on top hold the title's 50-unit band; 40 units stay free on the right, and
    // bottomRoom is taken off the height.
    plot_.y = top + 60 * u_;
    plot_.width = width - room - 40 * u_;
    plot_.height = height - 60 * u_ - bottomRoom;
    ChartPanel panel;
    panel.x = {x_.from, x_.to};
    panel.y = {y_.from, y_.to};
    panel.title.push_back(Centred(title, 26 * u_, true, left, top, width, 50 * u_));
    panel.plot = plot_;
    panel.plot.stroke = stroke(ChartBlack, 2);
    panel.plot.role = ChartRole::Plot;
    return panel;
}

std::string ChartFrame::number(double value) const
{
    return SevenDigitText(value, separator_);
}

ChartXY ChartFrame::at(double x, double y) const
{
    // A linear map of each axis's span onto the plot, with y flipped because the page's y grows
    // downwards: x from 0 to 10 on a plot at 100 and 400 wide puts x 5 at 100 + 0.5 * 400 = 300.
    // Each axis's from and to are expected to differ.
    return {plot_.x + (x - x_.from) / (x_.to - x_.from) * plot_.width,
            plot_.y + plot_.height - (y - y_.from) / (y_.to - y_.from) * plot_.height};
}

// Dashes are given in widths.
ChartStroke ChartFrame::stroke(ChartColour colour, double width, std::vector<double> pattern) const
{
    // The pattern is given in line widths: width 4 with u_ 0.5 turns {4, 2} into {8, 4}.
    for (double& dash : pattern)
        dash *= width * u_;
    return {colour, width * u_, std::move(pattern)};
}

double ChartFrame::TextWidth(std::string_view text, double size, bool bold)
{
    // Qualified to reach TextMeasure's free function, which this static member hides.
    return ::TextWidth(text, {size, bold}) * UnitsPerMillimetre;
}

double ChartFrame::TopBaseline(double top, double size, bool bold)
{
    return top + Ascent({size, bold}) * UnitsPerMillimetre;
}

double ChartFrame::CentredBaseline(double top, double height, double size, bool bold)
{
    const TextStyle style{size, bold};
    // Half the height left over after one line spacing goes above the line, and the ascent then
    // moves down from the line's top to its baseline.
    return top + (height - LineSpacing(style) * UnitsPerMillimetre) / 2 + Ascent(style) * UnitsPerMillimetre;
}

ChartText ChartFrame::Run(std::string text, double size, bool bold, double x, double baseline)
{
    const double width = TextWidth(text, size, bold);
    return {std::move(text), size, bold, x, baseline, width, std::nullopt};
}

ChartText ChartFrame::Centred(std::string text, double size, bool bold, double left, double top, double width,
                              double height)
{
    ChartText line = Run(std::move(text), size, bold, left, CentredBaseline(top, height, size, bold));
    // Run has measured the text, so it can be centred: in a band 100 wide, a text 40 wide starts
    // 30 in.
    line.x = left + (width - line.width) / 2;
    return line;
}

void ChartFrame::grid(std::vector<ChartMark>& marks) const
{
    // Vertical lines at x's ticks across y's whole span, then horizontal lines at y's ticks across
    // x's.
    for (const double value : ChartTicks(x_))
        marks.push_back(ChartLine{at(value, y_.from), at(value, y_.to), stroke(ChartGridColour, 1)});
    for (const double value : ChartTicks(y_))
        marks.push_back(ChartLine{at(x_.from, value), at(x_.to, value), stroke(ChartGridColour, 1)});
}

void ChartFrame::axes(std::vector<ChartMark>& marks, const Label& xLabel, const std::string& xTitle,
                      const std::string& yTitle, double left) const
{
    const double size = 20 * u_;
    for (const double value : ChartTicks(x_)) {
        const ChartXY base = at(value, y_.from);
        // Ticks reach 10 units below the axis; each label's top is 4 units further down, centred
        // on its tick.
        marks.push_back(ChartLine{base, {base.x, base.y + 10 * u_}, stroke(ChartBlack, 2)});
        ChartText label = Run(xLabel(value), size, false, 0, TopBaseline(base.y + 14 * u_, size, false));
        label.x = base.x - label.width / 2;
        marks.push_back(std::move(label));
    }
    for (const double value : ChartTicks(y_)) {
        const ChartXY base = at(x_.from, value);
        marks.push_back(ChartLine{base, {base.x - 10 * u_, base.y}, stroke(ChartBlack, 2)});
        // Each y label is centred in a one-line band around its tick, with its right edge 14 units
        // left of the axis.
        const double height = LineSpacing({size, false}) * UnitsPerMillimetre;
        ChartText label = Run(number(value), size, false, 0, CentredBaseline(base.y - height / 2, height, size, false));
        label.x = base.x - 14 * u_ - label.width;
        marks.push_back(std::move(label));
    }
    marks.push_back(Centred(xTitle, 22 * u_, false, plot_.x, plot_.y + plot_.height + 48 * u_, plot_.width, 40 * u_));
    // Laid out level and centred on 0 across the plot's height (its x comes to minus half the
    // text's width), then turned -90 degrees about a point 15 units in from the panel's left edge
    // at the plot's middle height, so it reads upwards along the plot.
    ChartText turned = Centred(yTitle, 22 * u_, false, -plot_.height / 2, 0, plot_.height, 36 * u_);
    turned.turnedAbout = ChartXY{left + 15 * u_, plot_.y + plot_.height / 2};
    marks.push_back(std::move(turned));
}

ChartCircle ChartFrame::point(ChartXY centre, bool hollow, ChartColour colour, ChartRole role) const
{
    // Radius 9 units. A hollow point has only a coloured outline 4 wide and no fill; a filled one
    // has a black outline 2 wide.
    ChartCircle circle{centre, 9 * u_, std::nullopt, std::nullopt, role, hollow, std::nullopt};
    if (hollow) {
        circle.stroke = stroke(colour, 4);
    } else {
        circle.stroke = stroke(ChartBlack, 2);
        circle.fill = colour;
    }
    return circle;
}

// Rows are 34 units tall and start below units under the plot; the columns share the plot's width
// equally.
ChartFrame::Legend::Legend(const ChartFrame& frame, int columns, double below)
    : frame_(frame)
    , columns_(columns)
    , row_(34 * frame.u_)
    , top_(frame.plot_.y + frame.plot_.height + below * frame.u_)
    , column_(frame.plot_.width / columns)
{
}

ChartXY ChartFrame::Legend::next()
{
    // Slots run row by row: with 3 columns, slot 4 is column 1 of row 1.
    const ChartXY corner{frame_.plot_.x + (slot_ % columns_) * column_, top_ + (slot_ / columns_) * row_};
    ++slot_;
    return corner;
}

void ChartFrame::Legend::newRow()
{
    // With 3 columns, slot 4 moves to 6, the start of the next row; slot 3 already starts a row,
    // so it stays.
    slot_ += (columns_ - slot_ % columns_) % columns_;
}

ChartXY ChartFrame::Legend::sampleCentre(ChartXY corner) const
{
    // A sample sits 24 units into its slot, halfway down the row: the middle of the 48-unit line
    // sample, and clear of the label, which starts at 58.
    return {corner.x + 24 * frame_.u_, corner.y + row_ / 2};
}

void ChartFrame::Legend::label(std::vector<ChartMark>& marks, ChartXY corner, const std::string& text) const
{
    const double size = 19 * frame_.u_;
    // Centred down the row, 10 units right of the line sample's end.
    marks.push_back(Run(text, size, false, corner.x + 58 * frame_.u_, CentredBaseline(corner.y, row_, size, false)));
}

void ChartFrame::Legend::line(std::vector<ChartMark>& marks, ChartXY corner, const ChartStroke& stroke) const
{
    marks.push_back(
        ChartLine{{corner.x, corner.y + row_ / 2}, {corner.x + 48 * frame_.u_, corner.y + row_ / 2}, stroke});
}
