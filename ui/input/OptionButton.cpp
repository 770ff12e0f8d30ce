/*
 * Makes arrow keys select: after Qt moves the focus, an unselected option of the same group that
 * took the focus is clicked.
 */
#include "ui/input/OptionButton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>

OptionButton::OptionButton(QWidget* parent)
    : QRadioButton(parent)
{
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    // This runs first, so focusWidget below is already the neighbour the arrow reached.
    QRadioButton::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return;
    }
    auto* reached = qobject_cast<QRadioButton*>(QApplication::focusWidget());
    if (reached && reached != this && group() && reached->group() == group() && !reached->isChecked())
        reached->click();
}
