/*
 * Draws the nine road figures as grey images, each on its own FigureCanvas of fixed pixel size,
 * and drawAll pairs each image with its figure name. pic1 to pic4 hard-code every line, dash,
 * arrow and caption. divided builds the five divided-highway figures from the row table
 * dividedLayouts, indexed by lane count. laneInteriors turns that table's edge and lane-line rows
 * into the blank rows between them, so that the arrows can be centred in each lane.
 */
#include "tools/figure-generator/ConfigurationFigures.h"

#include "tools/figure-generator/FigureCanvas.h"

#include <array>
#include <utility>
#include <vector>

namespace
{

using Direction = FigureCanvas::Direction;
using Bend = FigureCanvas::Bend;
using Shading = FigureCanvas::Shading;

// Both corners are inclusive, so span(0, 0, 9, 9) is 10 by 10 pixels.
QRect span(int x0, int y0, int x1, int y1)
{
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Lane lines of the undivided figures: 10-pixel dashes every 37 pixels.
constexpr double undividedDash = 10.0;
constexpr double undividedPeriod = 37.0;

// Lane lines of the divided figures: 5- to 6-pixel dashes every 21.3 pixels.
constexpr double dividedDash = 5.5;
// The lengths alternate because dashedLine rounds each dash's start and end separately: starting
// at 4, dashes cover 4..9, 25..30 and then 47..51, which is 6, 6 and 5 pixels.
constexpr double dividedPeriod = 21.3;

// Layout of one divided-highway figure; rows are pixel rows from the top.
struct DividedLayout
{
    int width;
    int height;
    int upperOuter;      // first row of the upper carriageway's outer edge
    int upperOuterRows;  // thickness of that edge
    // These are the rows of the dashed lines between upper lanes; divided reads only the first
    // lanes - 1 entries, and the rest stay zero.
    std::array<int, 4> upperLaneLines;
    int upperInner;
    int lowerInner;
    std::array<int, 4> lowerLaneLines;
    int lowerOuter;
    QPoint median;  // top-left corner of the "Median" label
};

// Entry lanes - 1 serves divided(lanes), from the one-lane M1 to the five-lane M5.
constexpr std::array<DividedLayout, 5> dividedLayouts = {{
    {699, 86, 5, 2, {}, 14, 71, {}, 80, {349, 40}},
    {690, 106, 3, 1, {12}, 22, 82, {92}, 101, {344, 46}},
    {695, 118, 3, 1, {12, 21}, 29, 86, {95, 104}, 113, {336, 53}},
    {693, 138, 3, 1, {12, 21, 30}, 38, 97, {106, 115, 124}, 133, {341, 62}},
    {699, 168, 5, 1, {14, 23, 32, 41}, 49, 117, {126, 135, 144, 153}, 162, {226, 81}},
}};

// The first and last blank row of each lane of a carriageway, from the last row
// of the edge above it, the rows of its lane lines and the row of the edge below.
std::vector<std::pair<int, int>> laneInteriors(int firstEdge, const std::array<int, 4>& lines, int lanes, int lastEdge)
{
    std::vector<std::pair<int, int>> interiors;
    int above = firstEdge;
    for (int lane = 0; lane < lanes; ++lane) {
        // The last lane is closed by lastEdge instead of a lane line, so a one-lane carriageway
        // reads no entry of lines.
        const int below = lane + 1 < lanes ? lines.at(static_cast<std::size_t>(lane)) : lastEdge;
        interiors.emplace_back(above + 1, below - 1);
        above = below;
    }
    // For M2's upper carriageway, firstEdge 3, lines {12}, 2 lanes and lastEdge 22 give the
    // interiors (4, 11) and (13, 21).
    return interiors;
}

}  // namespace

ConfigurationFigures::ConfigurationFigures(const QRawFont& sans, const QRawFont& mono)
    : sans_(sans)
    , mono_(mono)
{
}

QList<ConfigurationFigures::Drawing> ConfigurationFigures::drawAll() const
{
    return {
        {"Pic1", pic1()},   {"Pic2", pic2()},   {"Pic3", pic3()},   {"Pic4", pic4()},   {"M1", divided(1)},
        {"M2", divided(2)}, {"M3", divided(3)}, {"M4", divided(4)}, {"M5", divided(5)},
    };
}

QImage ConfigurationFigures::pic1() const
{
    // The carriageway edges are row 31 and the two-row bands 45..46 and 59..60; the upper lane
    // carries left-pointing arrows and the lower lane right-pointing ones, near both ends.
    FigureCanvas canvas(687, 75, Shading::AntiAliased);
    canvas.text(span(282, 14, 395, 26), "2 Lane 2 Way Road", sans_);
    canvas.solidLine(31, 31, 7, 666);
    canvas.solidLine(45, 46, 7, 666);
    canvas.solidLine(59, 60, 7, 666);
    for (const auto& [x0, x1] : {std::pair{162, 198}, std::pair{507, 544}}) {
        canvas.arrow(span(x0, 35, x1, 41), Direction::Left);
        canvas.arrow(span(x0, 50, x1, 56), Direction::Right);
    }
    return canvas.image();
}

QImage ConfigurationFigures::pic2() const
{
    // Thresholded to pure black and white. The dash pattern starts at x = 25, the left end of the
    // solid lines, giving dashes 25..34, 62..71 and so on, and the turn arrows sit in the centre
    // lane between dashed rows 99 and 137.
    FigureCanvas canvas(342, 211, Shading::BlackAndWhite);
    canvas.text(span(36, 12, 297, 27), "3-lane Undivided Road", mono_);
    for (const int y : {43, 92, 144, 191})
        canvas.solidLine(y, y, 25, 317);
    for (const int y : {99, 137})
        canvas.dashedLine(y, 25, 317, 25, undividedDash, undividedPeriod);
    canvas.arrow(span(145, 58, 182, 77), Direction::Left);
    canvas.arrow(span(145, 159, 182, 178), Direction::Right);
    canvas.turnArrow(span(104, 104, 134, 127), Bend::Upward);
    canvas.turnArrow(span(197, 106, 227, 129), Bend::Downward);
    return canvas.image();
}

QImage ConfigurationFigures::pic3() const
{
    FigureCanvas canvas(347, 321, Shading::BlackAndWhite);
    canvas.text(span(35, 9, 297, 24), "4-lane Undivided Road", mono_);
    for (const int y : {40, 158, 170, 304})
        canvas.solidLine(y, y, 25, 317);
    for (const int y : {98, 234})
        canvas.dashedLine(y, 25, 317, 25, undividedDash, undividedPeriod);
    canvas.arrow(span(146, 57, 185, 75), Direction::Left);
    canvas.arrow(span(146, 117, 185, 135), Direction::Left);
    canvas.arrow(span(155, 191, 194, 209), Direction::Right);
    canvas.arrow(span(155, 260, 194, 278), Direction::Right);
    return canvas.image();
}

QImage ConfigurationFigures::pic4() const
{
    FigureCanvas canvas(354, 372, Shading::BlackAndWhite);
    canvas.text(span(44, 13, 305, 28), "5-lane Undivided Road", mono_);
    canvas.solidLine(42, 42, 28, 320);
    canvas.solidLine(171, 171, 33, 325);
    canvas.solidLine(247, 247, 34, 327);
    canvas.solidLine(360, 360, 32, 324);
    // The same dash phase as the three-lane figure, with the lines starting
    // part-way into the first dash.
    for (const int y : {105, 184, 234, 299})
        canvas.dashedLine(y, 30, 320, 25, undividedDash, undividedPeriod);
    canvas.arrow(span(159, 61, 196, 79), Direction::Left);
    canvas.arrow(span(163, 128, 200, 146), Direction::Left);
    canvas.arrow(span(165, 261, 202, 279), Direction::Right);
    canvas.arrow(span(166, 322, 204, 341), Direction::Right);
    canvas.turnArrow(span(131, 196, 160, 218), Bend::Upward);
    canvas.turnArrow(span(211, 198, 241, 220), Bend::Downward);
    return canvas.image();
}

QImage ConfigurationFigures::divided(int lanes) const
{
    // lanes must be 1 to 5; std::array::at throws std::out_of_range for any other value.
    const DividedLayout& layout = dividedLayouts.at(static_cast<std::size_t>(lanes - 1));
    FigureCanvas canvas(layout.width, layout.height, Shading::AntiAliased);
    const int left = 4;
    // Lines run from column 4 to width - 6 inclusive, for example 4..693 in the 699-pixel M1,
    // whose outer edge covers rows 5 and 6.
    const int right = layout.width - 6;
    const int upperOuterLast = layout.upperOuter + layout.upperOuterRows - 1;

    canvas.solidLine(layout.upperOuter, upperOuterLast, left, right);
    canvas.solidLine(layout.upperInner, layout.upperInner, left, right);
    canvas.solidLine(layout.lowerInner, layout.lowerInner, left, right);
    canvas.solidLine(layout.lowerOuter, layout.lowerOuter, left, right);
    // With n lanes, each carriageway gets n - 1 dashed lines, all starting their pattern at column
    // 4, so the dashes line up across both carriageways.
    for (int i = 0; i + 1 < lanes; ++i) {
        const auto line = static_cast<std::size_t>(i);
        canvas.dashedLine(layout.upperLaneLines.at(line), left, right, left, dividedDash, dividedPeriod);
        canvas.dashedLine(layout.lowerLaneLines.at(line), left, right, left, dividedDash, dividedPeriod);
    }

    // Arrows 5 pixels high, centred in their lanes.
    constexpr int arrowRows = 5;
    const auto arrowTop = [](const std::pair<int, int>& lane) {
        // Centres five rows in a lane. The lane (4, 11) gives (4 + 11 - 4) / 2 = 5, so the arrow
        // covers rows 5..9, and an odd leftover row falls below it.
        return (lane.first + lane.second - (arrowRows - 1)) / 2;
    };
    for (const auto& lane : laneInteriors(upperOuterLast, layout.upperLaneLines, lanes, layout.upperInner)) {
        const int top = arrowTop(lane);
        // The lower lanes' arrows are offset 31 columns to the right of these.
        canvas.arrow(span(15, top, 45, top + arrowRows - 1), Direction::Left);
        canvas.arrow(span(621, top, 651, top + arrowRows - 1), Direction::Left);
    }
    for (const auto& lane : laneInteriors(layout.lowerInner, layout.lowerLaneLines, lanes, layout.lowerOuter)) {
        const int top = arrowTop(lane);
        canvas.arrow(span(46, top, 75, top + arrowRows - 1), Direction::Right);
        canvas.arrow(span(652, top, 681, top + arrowRows - 1), Direction::Right);
    }

    const QPoint label = layout.median;
    // The label is squeezed into a 30 by 8 box. The break marks stand 2 to 6 columns left of it,
    // one ending 4 rows above the label and one starting 11 rows below.
    canvas.text(span(label.x(), label.y(), label.x() + 29, label.y() + 7), "Median", sans_);
    canvas.breakMark(span(label.x() - 6, label.y() - 22, label.x() - 2, label.y() - 4));
    canvas.breakMark(span(label.x() - 6, label.y() + 11, label.x() - 2, label.y() + 29));

    // Only the five-lane figure is captioned. A short line joins the caption to a fork point, and
    // two pointers run from there to points above and below the caption's row.
    if (lanes == 5) {
        canvas.text(span(406, 78, 476, 85), "Multilane Divided", sans_);
        const QPointF fork(387.0, 81.5);
        canvas.line(QPointF(402.0, 81.5), fork);
        canvas.pointer(fork, QPointF(350.0, 52.0));
        canvas.pointer(fork, QPointF(352.0, 112.0));
    }
    return canvas.image();
}
