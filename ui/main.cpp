#include "Application.h"
#include "DesktopProcess.h"
#include "QtPlatformServices.h"
#include "QtPrintDialog.h"

#include <QApplication>

#include <cstdio>

namespace
{

// Without a display Qt would abort with a plugin error that names no cause.
bool DisplayAvailable()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!DisplayAvailable()) {
        std::fputs("No display found: the calculator is a desktop program and needs one.\n", stderr);
        return 1;
    }
    DesktopProcess::beforeApplication();
    QApplication qApplication(argc, argv);
    DesktopProcess::afterApplication();

    QtPlatformServices services(QApplication::applicationName());
    QtPrintDialog printDialog;
    Application application(services, printDialog);
    application.start();
    return QApplication::exec();
}
