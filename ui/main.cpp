#include "Form1.h"
#include "OutcomeRunner.h"
#include "QtPlatformServices.h"
#include "QtPrintDialog.h"
#include "ReportPrinter.h"
#include "WindowStyle.h"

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
    // The layout is in twips at 15 to the pixel, that is 96 pixels per inch;
    // fonts in points must be measured at the same density or captions overflow.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PCB Deflection Calculator"));
    WindowStyle::apply();

    QtPlatformServices services(QApplication::applicationName());
    OutcomeRunner runner(services);
    QtPrintDialog printDialog;
    ReportPrinter printer(printDialog, services);
    Form1 form1(runner, services, printer);
    form1.show();
    return QApplication::exec();
}
