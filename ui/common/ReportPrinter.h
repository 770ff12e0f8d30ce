#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"
#include "printout/ReportPageLayout.h"
#include "report/Report.h"
#include "ui/common/JobWatch.h"

#include <QDate>
#include <QPrinter>
#include <QString>

#include <functional>
#include <optional>

class PlatformServices;
class PrintDialog;
class PrintService;

// The calculation a design sheet is made from where the user asks for one,
// the date it is printed on and the decimal separator of its numbers.
struct DesignSheetSource
{
    CalculationInputs inputs;
    CalculationFindings findings;  // showing a deflection
    QDate printed;
    QString decimalSeparator;
};

// The Print button: shows the dialog, applies the orientation chosen there
// (portrait too, so an earlier landscape print does not stick) and prints on
// the chosen printer, named after the project, with the design sheet of sheet
// after the page where the dialog asked for it. A PDF file is written whole or
// not at all; a system printer's queue is asked before whether it takes jobs
// and after whether it took this one.
PrintResult PrintReportWithDialog(const ReportPageContent& content, PrintDialog& dialog, PrintService& service,
                                  QPrinter& printer, const std::optional<DesignSheetSource>& sheet = std::nullopt);

// The Print button's work once the windows have gathered what to print: the
// dialog, the page, and a message box when the print failed or is held, then
// or while the job is watched after it was taken.
class ReportPrinter
{
public:
    // today gives the date a design sheet is printed on.
    ReportPrinter(PrintDialog& dialog, PrintService& printService, PlatformServices& services,
                  std::function<QDate()> today);
    ReportPrinter(const ReportPrinter&) = delete;
    ReportPrinter& operator=(const ReportPrinter&) = delete;

    // Prints content, and where the dialog asks for it the design sheet of
    // the calculation that gave its result.
    PrintResult print(const ReportPageContent& content, const CalculationInputs& inputs,
                      const CalculationFindings& findings);

    // A new result, or none, is shown: the clear space belongs to the last.
    void resultChanged();

private:
    PrintDialog& dialog_;
    PrintService& printService_;
    PlatformServices& services_;
    std::function<QDate()> today_;
    // The paper of the locale the program started in.
    QPageSize paper_;
    // One printer for the whole run, so the dialog offers the last choices
    // again; made on the first print, as making it loads the toolkit's print
    // support and asks the print service for its printers.
    std::optional<QPrinter> printer_;
    JobWatch watch_;
};
