#include "SketchShape.h"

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
    const int diameter = std::min(width(), height()) - 1;
    QRect circle(0, 0, diameter, diameter);
    circle.moveCenter(rect().center());
    painter.drawEllipse(circle);
}
