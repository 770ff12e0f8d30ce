/*
 * Renders a chart description onto any QPainter by visiting each mark variant with MarkPainter,
 * which turns the description's colours, strokes and text runs into Qt pens, brushes and fonts.
 * For each panel, DrawChart draws title, inside, axes, plot and legend in that order, so later
 * marks cover earlier ones. The painter is saved and restored around the whole chart, so the
 * caller's transform, pen, brush and font come back afterwards.
 */
#include "report/ChartDrawing.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

#include <variant>

namespace
{

QColor ColourOf(const ChartColour& colour)
{
    return QColor(colour.red, colour.green, colour.blue, colour.alpha);
}

QPen PenOf(const ChartStroke& stroke)
{
    // A flat cap ends each line exactly at its endpoints, and round joins smooth the corners of
    // polylines.
    QPen pen(ColourOf(stroke.colour), stroke.width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (!stroke.dashes.empty()) {
        // Qt counts dashes in pen widths.
        QList<qreal> pattern;
        // Example: dashes of 4 and 2 units on a stroke 2 wide give a pattern of 2 and 1 pen
        // widths.
        for (const double dash : stroke.dashes)
            pattern.append(dash / stroke.width);
        pen.setDashPattern(pattern);
    }
    return pen;
}

void SetPaint(QPainter& painter, const std::optional<ChartColour>& fill, const std::optional<ChartStroke>& stroke)
{
    painter.setBrush(fill ? QBrush(ColourOf(*fill)) : QBrush(Qt::NoBrush));
    painter.setPen(stroke ? PenOf(*stroke) : QPen(Qt::NoPen));
}

struct MarkPainter
{
    QPainter& painter;
    const QFont& font;

    void operator()(const ChartLine& line) const
    {
        painter.setPen(PenOf(line.stroke));
        painter.drawLine(QPointF(line.from.x, line.from.y), QPointF(line.to.x, line.to.y));
    }

    void operator()(const ChartPolyline& line) const
    {
        QPolygonF points;
        for (const ChartXY& point : line.points)
            points << QPointF(point.x, point.y);
        painter.setPen(PenOf(line.stroke));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points);
    }

    void operator()(const ChartRectangle& box) const
    {
        SetPaint(painter, box.fill, box.stroke);
        // With a stroke, drawRect outlines with the pen and fills with whatever brush SetPaint
        // chose. Without one, fillRect paints the fill brush alone.
        if (box.stroke)
            painter.drawRect(QRectF(box.x, box.y, box.width, box.height));
        else
            painter.fillRect(QRectF(box.x, box.y, box.width, box.height), painter.brush());
    }

    void operator()(const ChartCircle& circle) const
    {
        SetPaint(painter, circle.fill, circle.stroke);
        painter.drawEllipse(QPointF(circle.centre.x, circle.centre.y), circle.radius, circle.radius);
    }

    void operator()(const ChartText& text) const
    {
        QFont runFont = font;
        // Sized in the description's units, whatever the device's resolution.
        runFont.setPointSizeF(text.size * 72.0 / painter.device()->logicalDpiY());
        runFont.setBold(text.bold);
        runFont.setKerning(false);
        painter.setFont(runFont);
        painter.setPen(Qt::black);
        painter.save();
        // After this turn, x and baseline are measured in a frame rotated about turnedAbout, so
        // the text reads upward. The save and restore undo the turn before the next mark.
        if (text.turnedAbout) {
            painter.translate(text.turnedAbout->x, text.turnedAbout->y);
            painter.rotate(-90);
        }
        painter.drawText(QPointF(text.x, text.baseline), QString::fromStdString(text.text));
        painter.restore();
    }

    void operator()(const ChartHatching& hatching) const
    {
        // Each hatching line goes through the ChartLine overload and gets its own pen.
        for (const ChartLine& line : hatching.lines)
            (*this)(line);
    }
};

void DrawMarks(const MarkPainter& draw, const std::vector<ChartMark>& marks)
{
    for (const ChartMark& mark : marks)
        std::visit(draw, mark);
}

}  // namespace

void DrawChart(QPainter& painter, const ChartDescription& chart, const QPointF& origin, const QFont& font)
{
    painter.save();
    painter.translate(origin);
    painter.setRenderHint(QPainter::Antialiasing);
    const MarkPainter draw{painter, font};
    for (const ChartPanel& panel : chart.panels) {
        DrawMarks(draw, panel.title);
        DrawMarks(draw, panel.inside);
        DrawMarks(draw, panel.axes);
        // The plot is a single mark, so it is called directly instead of being visited.
        draw(panel.plot);
        DrawMarks(draw, panel.legend);
    }
    painter.restore();
}
