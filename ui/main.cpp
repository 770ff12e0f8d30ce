#include "ui/app/Application.h"
#include "ui/app/DesktopCommandLine.h"
#include "ui/app/DesktopProcess.h"
#include "ui/app/DisplayConnection.h"
#include "ui/common/QtPlatformServices.h"
#include "ui/common/QtPrintDialog.h"
#include "ui/common/SystemPrintService.h"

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
    Application application(services, printDialog, printService);
    application.start();
    return QApplication::exec();
}
