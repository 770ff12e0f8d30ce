#include "DesktopProcess.h"

#include "ToolkitTranslations.h"
#include "WindowStyle.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <pwd.h>
#include <unistd.h>
#endif

namespace
{

// Where the session sets no XDG_RUNTIME_DIR (su, ssh, a bare X server) Qt
// warns on every start and then uses a directory of its own in the temporary
// folder. Naming that same directory here keeps the start quiet; Qt still
// checks it and warns of one that is unsafe to use.
void NameRuntimeDirectory()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const passwd* user = getpwuid(geteuid());
    const QString name = user ? QFile::decodeName(user->pw_name) : QString::number(geteuid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir::tempPath() + QStringLiteral("/runtime-") + name));
#endif
}

}  // namespace

void DesktopProcess::beforeApplication()
{
    // The layout is in twips at 15 to the pixel, that is 96 pixels per inch;
    // fonts in points must be measured at the same density or captions overflow.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    NameRuntimeDirectory();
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
