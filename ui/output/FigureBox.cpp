#include "FigureBox.h"

#include <QPainter>

FigureBox::FigureBox(const QPixmap& picture, QWidget* parent)
    : QFrame(parent)
    , picture_(picture)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
}

void FigureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.drawPixmap(contentsRect().topLeft(), picture_);
}
