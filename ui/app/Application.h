#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"
#include "printout/ReportPageLayout.h"
#include "ui/app/OutcomeRunner.h"
#include "ui/common/ReportPrinter.h"
#include "ui/input/Form1.h"

#include <QDate>

#include <functional>
#include <optional>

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

    // What Print prints now: the page of the result shown, with the project
    // number as it stands; none while no result is shown.
    std::optional<ReportPageContent> reportPage() const;

private:
    // The calculation behind the result shown, kept for Print: the report and
    // the design sheet are made from it, not from the windows.
    struct ShownResult
    {
        CalculationInputs inputs;
        CalculationFindings findings;
    };

    void calculate();
    void print();
    void clearResult();

    PlatformServices& services_;
    OutcomeRunner runner_;
    ReportPrinter printer_;
    Form1 form1_;
    std::optional<ShownResult> shown_;
};
