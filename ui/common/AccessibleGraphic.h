#pragma once

#include <QAccessibleWidget>

// How a picture reaches assistive technology: as one image with a name and a
// description of what it shows, however many widgets it is drawn with. The
// lines, shapes and labels inside it are not listed as parts of it.
class AccessibleGraphic : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    // Makes widget such a picture; the description also tells its image.
    static void present(QWidget& widget, const QString& name, const QString& description);

    explicit AccessibleGraphic(QWidget* widget);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;
};
