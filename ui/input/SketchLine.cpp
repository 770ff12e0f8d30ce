/*
 * Places one sketch line as a widget covering its bounding box. The twip end points become
 * container pixels past the border, and painting shifts them back into the widget's own
 * coordinates.
 */
#include "ui/input/SketchLine.h"

#include "ui/common/Twips.h"

#include <QPainter>

namespace
{

QPoint ToContainerPixels(QPoint twips, const QWidget* container)
{
    const int border = ContainerBorder(container);
    return {border + TwipsToPixels(twips.x()), border + TwipsToPixels(twips.y())};
}

}  // namespace

SketchLine::SketchLine(QPoint fromTwips, QPoint toTwips, int widthPixels, Qt::PenStyle style, QWidget* parent)
    : QWidget(parent)
    , line_(ToContainerPixels(fromTwips, parent), ToContainerPixels(toTwips, parent))
    , width_(widthPixels)
    , style_(style)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Half the pen width plus one keeps a wide line's edges inside the widget: a width of 3 gives
    // a margin of 2.
    const int margin = widthPixels / 2 + 1;
    setGeometry(QRect(line_.p1(), line_.p2()).normalized().adjusted(-margin, -margin, margin, margin));
}

void SketchLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText), width_, style_);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(line_.translated(-pos()));
}
