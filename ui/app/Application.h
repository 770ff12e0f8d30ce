#pragma once

#include "ui/input/Form1.h"
#include "ui/output/OutcomeRunner.h"
#include "ui/common/ReportPrinter.h"

class PlatformServices;
class PrintDialog;
class PrintService;

// The desktop program wired together: the outcome runner that owns the output
// window, the printer behind the Print button and the input window, all using
// the platform services, printer dialog and print service they are given (the
// real ones in main, stand-ins in the window tests).
class Application
{
public:
    Application(PlatformServices& services, PrintDialog& printDialog, PrintService& printService);

    // Shows the input window, where the program starts.
    void start();

    Form1& inputWindow() { return form1_; }
    OutcomeRunner& runner() { return runner_; }

private:
    OutcomeRunner runner_;
    ReportPrinter printer_;
    Form1 form1_;
};
