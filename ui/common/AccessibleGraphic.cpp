#include "ui/common/AccessibleGraphic.h"

#include <QWidget>

namespace
{

// The dynamic property that marks a widget as a picture.
constexpr char Marker[] = "pcbAccessibleGraphic";

QAccessibleInterface* GraphicInterface(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType() || !object->property(Marker).toBool())
        return nullptr;
    return new AccessibleGraphic(static_cast<QWidget*>(object));
}

}  // namespace

void AccessibleGraphic::present(QWidget& widget, const QString& name, const QString& description)
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&GraphicInterface);
        return true;
    }();
    widget.setProperty(Marker, true);
    // Qt builds and keeps an interface as soon as a widget reports a change
    // (a frame's title, say); one built before the mark is of the wrong kind.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(&widget);
    if (existing && !dynamic_cast<AccessibleGraphic*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    widget.setAccessibleName(name);
    widget.setAccessibleDescription(description);
}

AccessibleGraphic::AccessibleGraphic(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Graphic)
{
}

void* AccessibleGraphic::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleGraphic::childCount() const
{
    return 0;
}

QAccessibleInterface* AccessibleGraphic::child(int) const
{
    return nullptr;
}

int AccessibleGraphic::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* AccessibleGraphic::childAt(int, int) const
{
    return nullptr;
}

QString AccessibleGraphic::imageDescription() const
{
    return widget()->accessibleDescription();
}

QSize AccessibleGraphic::imageSize() const
{
    return widget()->size();
}

QPoint AccessibleGraphic::imagePosition() const
{
    return widget()->mapToGlobal(QPoint(0, 0));
}
