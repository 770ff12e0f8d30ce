#pragma once

#include "Report.h"

#include <QPrinter>

class PlatformServices;
class PrintDialog;
struct ReportContent;

// The Print button: shows the dialog, applies the orientation chosen there
// (portrait too, so an earlier landscape print does not stick) and draws on
// the chosen printer.
PrintResult PrintReportWithDialog(const ReportContent& content, PrintDialog& dialog, QPrinter& printer);

// The Print button's work once the windows have gathered what to print: the
// dialog, the page, and a message box when the printing service fails.
class ReportPrinter
{
public:
    ReportPrinter(PrintDialog& dialog, PlatformServices& services);

    PrintResult print(const ReportContent& content);

private:
    PrintDialog& dialog_;
    PlatformServices& services_;
    // One printer for the whole run, so the dialog offers the last choices again.
    QPrinter printer_;
};
