#include "layout/ControlLayout.h"
#include "ui/app/Application.h"
#include "ui/app/DesktopCommandLine.h"
#include "ui/app/DesktopProcess.h"
#include "ui/app/DisplayConnection.h"
#include "ui/common/QtPlatformServices.h"
#include "ui/common/QtPrintDialog.h"
#include "ui/common/SystemPrintService.h"
#include "ui/common/WindowFont.h"

#include <QApplication>

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    DesktopProcess::beforeApplication();
    DesktopCommandLine commandLine(argc, argv);
    std::optional<DisplayConnection> display;
    if (!commandLine.asksForTextOnly()) {
        display.emplace(argc, argv);
        if (display->failure()) {
            std::fprintf(stderr, "%s\n", display->failure()->c_str());
            return 1;
        }
    }
    QApplication qApplication(commandLine.count(), commandLine.arguments());
    display.reset();  // Qt has its own connection now.
    commandLine.process(qApplication);
    DesktopProcess::afterApplication();

    QtPlatformServices services(QApplication::applicationName());
    QtPrintDialog printDialog(services);
    SystemPrintService printService;
    // A text box lays its text out in the application's font as it is made,
    // before it takes its window's: with the windows' font the application's
    // while they are built, no font is loaded that the windows never show.
    const QFont systemFont = QApplication::font();
    QApplication::setFont(WindowFont::make(WindowDefaultFont.points, WindowDefaultFont.bold));
    Application application(services, printDialog, printService);
    QApplication::setFont(systemFont);
    application.start();
    return QApplication::exec();
}
