/*
 * Carries one print from the dialog to its output. PrintReportWithDialog takes the dialog's choice
 * and builds the report, with the design sheet where one was asked for and can be made. It then
 * writes a checked PDF file or hands the report to PrintOnSystemPrinter, which asks the print
 * service about the queue before and after drawing. ReportPrinter keeps one printer, the paper and
 * the job watch across prints. It turns failed, held and shortened results into message boxes and
 * starts watching a job that went to a native printer.
 */
#include "ui/common/ReportPrinter.h"

#include "report/DefaultPaper.h"
#include "report/DesignSheet.h"
#include "report/ReportPdfFile.h"

#include "services/PlatformServices.h"
#include "services/PrintDialog.h"
#include "services/PrintService.h"

#include <QCoreApplication>
#include <QLocale>

namespace
{

// Each step can end the print with its own result: no valid printer, a queue refused before the
// job, a drawing that did not print, a printer left in its error state, then the service's answer
// after the job. Only an accepted job returns the drawing's own result, shortened flag included.
PrintResult PrintOnSystemPrinter(const ReportDocument& document, PrintService& service, QPrinter& printer)
{
    if (!printer.isValid())
        return PrintFailure(QStringLiteral("no printer is available"));
    const QString name = printer.printerName();
    const PrintService::Answer before = service.beforeJob(name);
    if (before.kind == PrintService::Answer::Kind::Refused)
        return PrintFailure(before.reason);

    service.stateLayout(printer);
    const PrintResult drawn = DrawReport(document, printer);
    if (drawn.status != PrintResult::Status::Printed)
        return drawn;
    // Drawing can report success while the printer itself is in error, so the state is checked
    // separately.
    if (printer.printerState() == QPrinter::Error)
        return PrintFailure(QStringLiteral("the printing service reported an error"));

    const PrintService::Answer after = service.afterJob(name, document.title);
    switch (after.kind) {
    case PrintService::Answer::Kind::Accepted:
        break;
    case PrintService::Answer::Kind::Held:
        return PrintHeld(after.reason);
    case PrintService::Answer::Kind::Refused:
        return PrintFailure(after.reason);
    }
    return drawn;
}

}  // namespace

PrintResult PrintReportWithDialog(const ReportPageContent& content, PrintDialog& dialog, PrintService& service,
                                  QPrinter& printer, const std::optional<DesignSheetSource>& sheet)
{
    // No choice means the dialog was cancelled; that result carries no message.
    const std::optional<PrintChoice> choice = dialog.choose(printer);
    if (!choice)
        return {PrintResult::Status::Cancelled, {}};
    printer.setPageOrientation(choice->orientation);

    ReportDocument document = SingleReport(content);
    // The sheet is added only when the box was checked and the caller had a calculation to make it
    // from; otherwise the check is ignored.
    if (choice->designSheet && sheet)
        document.designSheet =
            BuildDesignSheet(sheet->inputs, sheet->findings, choice->clearSpace,
                             QString::fromStdString(content.projectNumber), sheet->printed, sheet->decimalSeparator);
    printer.setDocName(document.title);
    printer.setCreator(QCoreApplication::applicationName());
    // Qt's own PDF output ignores write errors, so a file goes the checked way,
    // laid out as the dialog left the printer.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        // Page layout and resolution are read from the printer as the dialog left them.
        ReportPdfFile file(printer.outputFileName(), document.title, printer.pageLayout(), printer.resolution());
        file.addDocument(document);
        return file.finish();
    }
    return PrintOnSystemPrinter(document, service, printer);
}

ReportPrinter::ReportPrinter(PrintDialog& dialog, PrintService& printService, PlatformServices& services,
                             std::function<QDate()> today)
    : dialog_(dialog)
    , printService_(printService)
    , services_(services)
    , today_(std::move(today))
    , paper_(DefaultPaper())
    , watch_(printService, services)
{
}

PrintResult ReportPrinter::print(const ReportPageContent& content, const CalculationInputs& inputs,
                                 const CalculationFindings& findings)
{
    // Made on the first print only; the paper is set only here, so later prints keep whatever page
    // size the dialog left.
    if (!printer_) {
        printer_.emplace();
        // A file has the paper the command line's reports get; a printer chosen
        // in the dialog brings its own.
        printer_->setPageSize(paper_);
    }
    std::optional<DesignSheetSource> sheet;
    // A source is built only when the findings show a deflection; today_ and the locale's decimal
    // point are read at the time of this print.
    if (findings.deflectionShown())
        sheet = DesignSheetSource{inputs, findings, today_(), QLocale().decimalPoint()};
    const PrintResult result = PrintReportWithDialog(content, dialog_, printService_, *printer_, sheet);
    // A cancelled print shows nothing, and a printed one shows a message only when it was
    // shortened.
    if (result.status == PrintResult::Status::Failed || result.status == PrintResult::Status::Held)
        services_.showMessage(result.message);
    else if (result.status == PrintResult::Status::Printed && result.shortened)
        services_.showMessage(QString::fromUtf8(ShortenedMessage.data(), ShortenedMessage.size()));
    // Only native printing is watched, as a PDF file has no queue to follow.
    if (result.status == PrintResult::Status::Printed && printer_->outputFormat() == QPrinter::NativeFormat)
        watch_.start(printer_->printerName());
    return result;
}

void ReportPrinter::resultChanged()
{
    dialog_.forgetClearSpace();
}
