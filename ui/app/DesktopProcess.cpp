#include "ui/app/DesktopProcess.h"

#include "layout/InputWindowLayout.h"
#include "process/RuntimeDirectory.h"
#include "ui/app/AfterFirstFrame.h"
#include "ui/common/ToolkitTranslations.h"
#include "ui/common/WindowStyle.h"

#include <QApplication>
#include <QDirIterator>

void DesktopProcess::beforeApplication()
{
    // The layout is in twips at 15 to the pixel, that is 96 pixels per inch;
    // fonts in points must be measured at the same density or captions overflow.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    NameRuntimeDirectoryIfUnset();
    QApplication::setApplicationName(QString::fromUtf8(ProgramName.data(), ProgramName.size()));
    QApplication::setApplicationVersion(QStringLiteral(PCB_VERSION));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PCB_APPLICATION_ID));
}

void DesktopProcess::afterApplication()
{
    WindowStyle::apply();
    // What the first window can be drawn without comes once it has been: the
    // icon (finding it in the theme, reading every rendering and handing them
    // all to the window system take three times as long as drawing the input
    // window) and the toolkit's translations, which a dialog loads anyway
    // before it opens.
    new AfterFirstFrame(
        std::chrono::seconds(1),
        [] {
            QApplication::setWindowIcon(windowIcon());
            LoadToolkitTranslations();
        },
        QCoreApplication::instance());
}

QIcon DesktopProcess::windowIcon()
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral(PCB_APPLICATION_ID));
    if (!themed.isNull() && !themed.availableSizes().isEmpty())
        return themed;
    // Read only where no theme has the icon: reading every rendering costs the start.
    QIcon embedded;
    for (QDirIterator sizes(QStringLiteral(":/icon")); sizes.hasNext();)
        embedded.addFile(sizes.next());
    return embedded;
}
