#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QString>

// A white picture on which a road figure is drawn in black. Coordinates are pixels
// from the top-left corner; spans and boxes are inclusive of both end pixels.
// A canvas is either anti-aliased (grey edges around strokes and text) or pure
// black and white, in which case every pixel ends up either 0 or 255.
class FigureCanvas
{
public:
    enum class Shading
    {
        AntiAliased,
        BlackAndWhite
    };
    enum class Direction
    {
        Left,
        Right
    };
    enum class Bend
    {
        Upward,
        Downward
    };

    FigureCanvas(int width, int height, Shading shading);

    // A solid horizontal line filling rows y0..y1 from x0 to x1.
    void solidLine(int y0, int y1, int x0, int x1);

    // A dashed line on row y: dashes of the given length every period pixels, the
    // first starting at firstDash. A line may begin part-way into a dash, but ends
    // on the last whole dash before x1. Fractional starts and lengths are rounded
    // to whole pixels, so every dash has crisp ends.
    void dashedLine(int y, int x0, int x1, double firstDash, double dashLength, double period);

    // A filled arrow, a shaft ending in a triangular head, that fills the box.
    void arrow(const QRect& box, Direction direction);

    // The curved arrow of a shared turn lane, filling the box. Upward: the tail
    // enters from the left along the bottom and bends up to a head at the top.
    // Downward is the same mark turned half a circle.
    void turnArrow(const QRect& box, Bend bend);

    // Text scaled so that its ink fills the box, whatever the font's own size.
    void text(const QRect& box, const QString& text, const QRawFont& font);

    // A wavy vertical mark filling the box, the sign of a shortened drawing.
    void breakMark(const QRect& box);

    // A straight 1-pixel line from one point to another, ending in a small head.
    void pointer(QPointF from, QPointF to);

    // A straight 1-pixel line without a head.
    void line(QPointF from, QPointF to);

    // The finished picture; grey levels only, thresholded when black and white.
    QImage image();

private:
    QImage image_;
    Shading shading_;
};
