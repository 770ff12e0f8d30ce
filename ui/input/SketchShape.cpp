#include "ui/input/SketchShape.h"

#include <QPainter>

#include <algorithm>

SketchShape::SketchShape(Kind kind, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SketchShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    if (kind_ == Kind::Rectangle) {
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // An aliased outline covers one pixel beyond the rectangle's right and
    // bottom edges, so the rectangle is one pixel smaller than the box.
    const int diameter = std::min(width(), height()) - 1;
    const QRect circle((width() - 1 - diameter) / 2, (height() - 1 - diameter) / 2, diameter, diameter);
    painter.drawEllipse(circle);
}
