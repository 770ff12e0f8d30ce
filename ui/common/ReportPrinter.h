#pragma once

#include "report/Report.h"

#include <QPrinter>

#include <optional>

class PlatformServices;
class PrintDialog;
class PrintService;
struct ReportContent;

// The Print button: shows the dialog, applies the orientation chosen there
// (portrait too, so an earlier landscape print does not stick) and prints on
// the chosen printer, named after the project. A PDF file is written whole or
// not at all; a system printer's queue is asked before whether it takes jobs
// and after whether it took this one.
PrintResult PrintReportWithDialog(const ReportContent& content, PrintDialog& dialog, PrintService& service,
                                  QPrinter& printer);

// The Print button's work once the windows have gathered what to print: the
// dialog, the page, and a message box when the print failed or is held.
class ReportPrinter
{
public:
    ReportPrinter(PrintDialog& dialog, PrintService& printService, PlatformServices& services);

    PrintResult print(const ReportContent& content);

private:
    PrintDialog& dialog_;
    PrintService& printService_;
    PlatformServices& services_;
    // The paper of the locale the program started in.
    QPageSize paper_;
    // One printer for the whole run, so the dialog offers the last choices
    // again; made on the first print, as making it loads the toolkit's print
    // support and asks the print service for its printers.
    std::optional<QPrinter> printer_;
};
