#include "ui/app/DesktopProcess.h"

#include "process/RuntimeDirectory.h"
#include "ui/app/ToolkitTranslations.h"
#include "ui/common/WindowStyle.h"

#include <QApplication>
#include <QDirIterator>

void DesktopProcess::beforeApplication()
{
    // The layout is in twips at 15 to the pixel, that is 96 pixels per inch;
    // fonts in points must be measured at the same density or captions overflow.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    NameRuntimeDirectoryIfUnset();
    QApplication::setApplicationName(QStringLiteral("PCB Deflection Calculator"));
    QApplication::setApplicationVersion(QStringLiteral(PCB_VERSION));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PCB_APPLICATION_ID));
}

void DesktopProcess::afterApplication()
{
    QApplication::setWindowIcon(windowIcon());
    WindowStyle::apply();
    LoadToolkitTranslations();
}

QIcon DesktopProcess::windowIcon()
{
    QIcon embedded;
    for (QDirIterator sizes(QStringLiteral(":/icon")); sizes.hasNext();)
        embedded.addFile(sizes.next());
    return QIcon::fromTheme(QStringLiteral(PCB_APPLICATION_ID), embedded);
}
