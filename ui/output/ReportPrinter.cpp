/*
 * Prints a report through the dialog with its own printer, shows the message only for a failed
 * print, and returns the result either way.
 */
#include "ReportPrinter.h"

#include "PlatformServices.h"

ReportPrinter::ReportPrinter(PrintDialog& dialog, PlatformServices& services)
    : dialog_(dialog)
    , services_(services)
{
}

PrintResult ReportPrinter::print(const ReportContent& content)
{
    const PrintResult result = PrintReportWithDialog(content, dialog_, printer_);
    if (result.status == PrintResult::Status::Failed)
        services_.showMessage(result.message);
    return result;
}
