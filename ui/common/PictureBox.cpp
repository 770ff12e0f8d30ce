#include "ui/common/PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace
{

// Qt reports a plain frame in the role of a window's frame, which a screen
// reader may take for a window of its own.
QAccessibleInterface* PictureBoxInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String(PictureBox::staticMetaObject.className()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
}

}  // namespace

PictureBox::PictureBox(bool bordered, QWidget* parent)
    : QFrame(parent)
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&PictureBoxInterface);
        return true;
    }();
    if (bordered)
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.save();
    paintPicture(painter);
    painter.restore();
    if (!hasFocus())
        return;
    // The dotted rectangle the style draws around a focused button's caption,
    // here just inside the border.
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = contentsRect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void PictureBox::paintPicture(QPainter&) { }
