/*
 * Draws a fixed bitmap unscaled inside the bordered box, clipped to the contents rectangle. It
 * also gives the road's description as accessible text and as a tooltip.
 */
#include "ui/output/FigureBox.h"

#include "ui/common/AccessibleGraphic.h"

#include <QPainter>

FigureBox::FigureBox(const QPixmap& picture, const QString& description, QWidget* parent)
    : PictureBox(true, parent)
    , picture_(picture)
{
    AccessibleGraphic::present(*this, QStringLiteral("Highway Configuration"), description);
    setToolTip(description);
}

void FigureBox::paintPicture(QPainter& painter)
{
    painter.setClipRect(contentsRect());
    painter.drawPixmap(contentsRect().topLeft(), picture_);
}
