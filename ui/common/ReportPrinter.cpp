#include "ReportPrinter.h"

#include "PlatformServices.h"
#include "PrintDialog.h"

PrintResult PrintReportWithDialog(const ReportContent& content, PrintDialog& dialog, QPrinter& printer)
{
    const std::optional<QPageLayout::Orientation> orientation = dialog.choose(printer);
    if (!orientation)
        return {PrintResult::Status::Cancelled, {}};
    printer.setPageOrientation(*orientation);
    if (!printer.isValid())
        return PrintFailure(QStringLiteral("no printer is available."));
    const PrintResult drawn = DrawReport(content, printer);
    if (drawn.status == PrintResult::Status::Printed && printer.printerState() == QPrinter::Error)
        return PrintFailure(QStringLiteral("the printing service reported an error."));
    return drawn;
}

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
