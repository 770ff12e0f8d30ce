#include "PictureBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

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
    paintPicture(painter);
}

void PictureBox::paintPicture(QPainter&)
{
}
