#include "ui/common/WindowStyle.h"

#include <QApplication>

void WindowStyle::apply()
{
    // Built into Qt Widgets on every platform; should it be missing, the default stays.
    QApplication::setStyle(QStringLiteral("Windows"));
}
