/*
 * Paints figure primitives onto a white RGB32 image and returns it as 8-bit grey. Each drawing
 * method opens its own InkPainter for the length of the call, so calls may come in any order and
 * later shapes cover earlier ones. The shading chosen at construction changes only two things:
 * arrow's choice between a pixel-by-pixel head and a polygon, and how image() maps grey levels.
 */
#include "tools/figure-generator/FigureCanvas.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{

// Every shape is painted anti-aliased; black-and-white canvases are thresholded
// at the end, so both kinds share one set of outlines.
class InkPainter : public QPainter
{
public:
    // With no pen, drawPolygon and drawPath fill a shape without widening it by an outline;
    // breakMark and line set their own pen.
    explicit InkPainter(QImage* image)
        : QPainter(image)
    {
        setRenderHint(QPainter::Antialiasing);
        setPen(Qt::NoPen);
        setBrush(Qt::black);
    }
};

}  // namespace

FigureCanvas::FigureCanvas(int width, int height, Shading shading)
    : image_(width, height, QImage::Format_RGB32)
    , shading_(shading)
{
    image_.fill(Qt::white);
}

void FigureCanvas::solidLine(int y0, int y1, int x0, int x1)
{
    InkPainter painter(&image_);
    // Rows y0..y1 and columns x0..x1 are inclusive, so solidLine(45, 46, 7, 666) fills two rows of
    // 660 pixels.
    painter.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), Qt::black);
}

void FigureCanvas::dashedLine(int y, int x0, int x1, double firstDash, double dashLength, double period)
{
    InkPainter painter(&image_);
    // Dash k covers lround(firstDash + k * period) to lround(that + dashLength) - 1, clipped on
    // the left at x0. The loop stops at the first dash that would pass x1, so a partial dash at
    // the right end is dropped rather than cut, and dashes wholly left of x0 fail from <= to.
    for (int k = 0;; ++k) {
        const double start = firstDash + k * period;
        const int from = std::max(x0, static_cast<int>(std::lround(start)));
        const int to = static_cast<int>(std::lround(start + dashLength)) - 1;
        if (to > x1)
            break;
        if (from <= to)
            painter.fillRect(QRect(QPoint(from, y), QPoint(to, y)), Qt::black);
    }
}

void FigureCanvas::arrow(const QRect& box, Direction direction)
{
    const int width = box.width();
    const int height = box.height();
    // For a 38 by 20 box the head is min(17.1, 24), rounded to 17 columns.
    const int headLength = static_cast<int>(std::lround(std::min(0.45 * width, std::max(1.2 * height, 6.0))));
    // The shaft keeps the parity of the head so that both share one centre line.
    int shaft = static_cast<int>(std::lround(0.4 * height));
    // Height 20 gives a shaft of 8, leaving an even 12 rows, and starts it at row 6. Height 5
    // gives 2, leaving an odd 3, so the shaft drops to 1 row at row 2.
    if ((height - shaft) % 2 != 0)
        --shaft;
    // For heights 1 and 2 the parity step leaves a shaft of 0 or -1 rows.
    shaft = std::max(1, shaft);
    const int shaftTop = (height - shaft) / 2;

    InkPainter painter(&image_);
    if (shading_ == Shading::BlackAndWhite) {
        // Column by column, so that the tip lands on the box's edge pixel.
        for (int d = 0; d < width; ++d) {
            const int x = direction == Direction::Left ? box.left() + d : box.right() - d;
            if (d < headLength) {
                // half grows from height / (4 * headLength) at the tip to height / 2 at the neck;
                // a row is inked when its centre lies within half + 0.5 of the box's centre line.
                const double half = (d + 0.5) / headLength * (height / 2.0);
                for (int r = 0; r < height; ++r) {
                    if (std::abs(r + 0.5 - height / 2.0) <= half + 0.5)
                        painter.fillRect(x, box.top() + r, 1, 1, Qt::black);
                }
            } else {
                painter.fillRect(x, box.top() + shaftTop, 1, shaft, Qt::black);
            }
        }
        return;
    }

    // QRectF right() is one past box.right(), so the polygon spans the box's full outer width.
    const QRectF area(box.left(), box.top(), width, height);
    const double mid = area.center().y();
    const double tip = direction == Direction::Left ? area.left() : area.right();
    const double tail = direction == Direction::Left ? area.right() : area.left();
    const double neck = direction == Direction::Left ? tip + headLength : tip - headLength;
    const double halfShaft = shaft / 2.0;
    const QPolygonF outline({{tip, mid},
                             {neck, area.top()},
                             {neck, mid - halfShaft},
                             {tail, mid - halfShaft},
                             {tail, mid + halfShaft},
                             {neck, mid + halfShaft},
                             {neck, area.bottom()}});
    painter.drawPolygon(outline);
}

void FigureCanvas::turnArrow(const QRect& box, Bend bend)
{
    const QRectF area(box.left(), box.top(), box.width(), box.height());
    // For a 31 by 24 box, stroke is 4, headHeight 9 and headWidth 2 * 6 + 1 = 13, which puts
    // column at 128.5, the centre of pixel column 128.
    const double stroke = std::round(0.18 * area.height());
    const double headHeight = std::round(0.36 * area.height());
    // An odd head width puts the shaft's centre on a pixel centre, so that the
    // blunted tip fills a whole pixel of the box's edge row.
    const double headWidth = 2.0 * std::floor(0.2 * area.width()) + 1.0;
    const double column = area.right() - headWidth / 2.0;
    // The radius is limited so that the straight tail keeps at least one stroke width of length
    // before the bend.
    const double radius = std::min(0.3 * area.height(), column - area.left() - stroke);
    const double tailY = area.bottom() - stroke / 2.0;

    // Drawn for the upward bend; the downward one is the same mark turned over.
    QPainterPath centre;
    centre.moveTo(area.left(), tailY);
    centre.lineTo(column - radius, tailY);
    centre.quadTo(column, tailY, column, tailY - radius);
    centre.lineTo(column, area.top() + headHeight);
    QPainterPathStroker stroker;
    stroker.setWidth(stroke);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Turning the centre line into a filled outline lets it be united with the head, so the
    // overlap is filled once as one path.
    QPainterPath mark = stroker.createStroke(centre);
    QPainterPath head;
    head.addPolygon(QPolygonF({{column - 0.5, area.top()},
                               {column + 0.5, area.top()},
                               {column + headWidth / 2.0, area.top() + headHeight},
                               {column - headWidth / 2.0, area.top() + headHeight}}));
    head.closeSubpath();
    mark = mark.united(head);

    if (bend == Bend::Downward) {
        const QPointF c = area.center();
        mark = QTransform::fromTranslate(c.x(), c.y()).rotate(180).translate(-c.x(), -c.y()).map(mark);
    }
    InkPainter painter(&image_);
    painter.drawPath(mark);
}

void FigureCanvas::text(const QRect& box, const QString& text, const QRawFont& font)
{
    // The glyph outlines laid end to end on their kerned advances.
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath path;
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(QTransform::fromTranslate(pen.x(), pen.y()).map(font.pathForGlyph(glyphs[i])));
        pen += advances[i];
    }
    // The glyph run is stretched separately in x and y so that its ink fills box exactly; the
    // font's aspect ratio is not kept.
    const QRectF ink = path.boundingRect();
    const QRectF target(box.left(), box.top(), box.width(), box.height());
    const QTransform fit = QTransform::fromTranslate(target.left(), target.top())
                               .scale(target.width() / ink.width(), target.height() / ink.height())
                               .translate(-ink.left(), -ink.top());
    InkPainter painter(&image_);
    painter.drawPath(fit.map(path));
}

void FigureCanvas::breakMark(const QRect& box)
{
    constexpr double penWidth = 1.2;
    constexpr double waves = 1.5;
    const QRectF area(box.left(), box.top(), box.width(), box.height());
    // This keeps the stroke inside the box: a 5-pixel-wide box gives (5 - 1.2) / 2 - 0.2 = 1.7.
    const double amplitude = (area.width() - penWidth) / 2.0 - 0.2;
    const double centre = area.center().x();
    QPainterPath wave;
    constexpr int steps = 48;
    // 49 points trace 1.5 sine periods, so the wave starts and ends on the box's centre column, at
    // sin 0 and sin 3π.
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        const QPointF point(centre + amplitude * std::sin(2.0 * std::numbers::pi * waves * t),
                            area.top() + penWidth / 2.0 + t * (area.height() - penWidth));
        if (i == 0)
            wave.moveTo(point);
        else
            wave.lineTo(point);
    }
    InkPainter painter(&image_);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, penWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(wave);
}

void FigureCanvas::pointer(QPointF from, QPointF to)
{
    constexpr double headLength = 5.0;
    constexpr double headHalfWidth = 2.5;
    const QLineF shaft(from, to);
    // The shaft stops headLength short of to, and a triangle 5 pixels long and 5 wide at its base
    // fills the rest.
    const QPointF unit = (to - from) / shaft.length();
    const QPointF normal(-unit.y(), unit.x());
    const QPointF base = to - unit * headLength;
    line(from, base);
    InkPainter painter(&image_);
    painter.drawPolygon(QPolygonF({to, base + normal * headHalfWidth, base - normal * headHalfWidth}));
}

void FigureCanvas::line(QPointF from, QPointF to)
{
    InkPainter painter(&image_);
    // A one-pixel pen with flat caps ends exactly at both points, so a horizontal line at y = 81.5
    // covers pixel row 81 fully.
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(from, to));
}

QImage FigureCanvas::image()
{
    QImage grey(image_.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image_.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        uchar* target = grey.scanLine(y);
        for (int x = 0; x < image_.width(); ++x) {
            const int level = qGray(source[x]);
            // Anti-aliased canvases keep each qGray level. Black-and-white ones turn 127 and below
            // into 0 and the rest into 255, and the RGB canvas itself is left unchanged.
            target[x] = shading_ == Shading::BlackAndWhite ? (level < 128 ? 0 : 255) : static_cast<uchar>(level);
        }
    }
    return grey;
}
