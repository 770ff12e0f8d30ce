#include "DesktopProcess.h"

#include "WindowStyle.h"

#include <QApplication>

void DesktopProcess::beforeApplication()
{
    // The layout is in twips at 15 to the pixel, that is 96 pixels per inch;
    // fonts in points must be measured at the same density or captions overflow.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
}

void DesktopProcess::afterApplication()
{
    QApplication::setApplicationName(QStringLiteral("PCB Deflection Calculator"));
    WindowStyle::apply();
}
