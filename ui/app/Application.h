#pragma once

#include "report/ReportContent.h"
#include "ui/app/OutcomeRunner.h"
#include "ui/common/ReportPrinter.h"
#include "ui/input/Form1.h"

#include <QDate>

#include <functional>

class PlatformServices;
class PrintDialog;
class PrintService;

// The desktop program wired together: the input window, the outcome runner
// that owns the output window, and the printer behind the Print button, all
// using the platform services, printer dialog and print service they are
// given (the real ones in main, stand-ins in the window tests). Every
// connection between the windows is made here.
class Application
{
public:
    // today gives the date a design sheet is printed on.
    Application(PlatformServices& services, PrintDialog& printDialog, PrintService& printService,
                std::function<QDate()> today = &QDate::currentDate);

    // Shows the input window, where the program starts.
    void start();

    Form1& inputWindow() { return form1_; }
    OutcomeRunner& runner() { return runner_; }

    // What Print prints now: the input window as it stands, and the result
    // and figure the output window shows (none while it does not exist).
    ReportContent reportContent() const;

private:
    void calculate();
    void print();
    void clearResult();

    PlatformServices& services_;
    OutcomeRunner runner_;
    ReportPrinter printer_;
    Form1 form1_;
};
