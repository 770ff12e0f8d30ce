/*
 * Turns Return and keypad Enter on a focused button into one click; every other key takes the
 * usual path.
 */
#include "ui/common/CommandButton.h"

#include <QKeyEvent>

CommandButton::CommandButton(QWidget* parent)
    : QPushButton(parent)
{
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Held down, the key acts once.
        if (!event->isAutoRepeat())
            click();
        // Accepted so that the key goes no further, even when held down.
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
