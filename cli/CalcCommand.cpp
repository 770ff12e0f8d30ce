/*
 * Registers the calc subcommand and runs it. Options are added with their exclusions and
 * dependencies; then RunCalc calculates one site with the system locale's decimal separator. It
 * prints either the outcome's actions or its text, followed by the design aids, and can also write
 * a PDF report. Standard output is written through Emit before any report is tried, and the exit
 * status tells success, no deflection and write failure apart.
 */
#include "cli/CalcCommand.h"

#include "batch/OutcomeText.h"
#include "calculation/CalculateMaximumDeflection.h"
#include "calculation/DesignAidsText.h"
#include "cli/ReportFile.h"
#include "printout/ReportPageLayout.h"
#include "report/DesignSheet.h"

#include <CLI/CLI.hpp>

#include <QDate>
#include <QLocale>

namespace
{

// Writes a report, saying why it could not be written.
ExitStatus WriteReport(std::string_view command, const ReportDocument& document, const ReportOptions& options)
{
    // written holds either an error text or a flag. A true flag still ends in Success, after
    // complaining with ShortenedText.
    const auto written = WriteReportFile(document, options.path, options.pageSize(), options.landscape);
    if (!written) {
        Complain(command, written.error());
        return ExitStatus::WriteFailed;
    }
    if (written.value())
        Complain(command, ShortenedText);
    return ExitStatus::Success;
}

}  // namespace

CLI::App* AddCalcCommand(CLI::App& app, CalcOptions& options)
{
    CLI::App* calc = app.add_subcommand("calc", "One calculation, as the Calculate button makes it.");
    // The returned option is kept so that --actions can exclude it below.
    CLI::Option* spaceBehind = AddSiteOptions(*calc, options.site,
                                              "after the result, whether the deflection fits, the largest "
                                              "design speed and barrier offset that fit, and every run of them "
                                              "that fits where more fit beyond the largest");
    CLI::Option* actions =
        calc->add_flag("--actions", options.actions, "Print the outcome's actions, one a line, instead of the result");
    // CLI11 makes excludes symmetric, so --actions given with --explain or --space-behind is a
    // usage error.
    calc->add_flag("--explain", options.explain,
                   "After the result, the calculation's steps, each value in the shortest text that reads back to the "
                   "same double")
        ->excludes(actions);
    spaceBehind->excludes(actions);
    CLI::Option* report = AddReportOptions(*calc, options.report, "Also write the printed report to this PDF file");
    // --project and --design-sheet need the report option, so either one given without a report
    // path is refused by the parser.
    calc->add_option("--project", options.projectNumber, "Project number printed on the report")->needs(report);
    calc->add_flag("--design-sheet", options.designSheet,
                   "Add a page to the report for the checker: the calculation's steps, the clear space's verdict "
                   "(with --space-behind) and the chart")
        ->needs(report);
    return calc;
}

ExitStatus RunCalc(const CalcOptions& options)
{
    // The texts are read, and the result written, with the user's decimal
    // separator, as the windows do.
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    CalculationInputs inputs = SelectedInputs(options.site);
    // Only a comma maps to ','; any other separator text reads as '.', while the full text still
    // goes to the outputs.
    inputs.decimalMark = separator == "," ? ',' : '.';
    const CalculationOutcome outcome = CalculateMaximumDeflection(inputs, separator);

    // The notes and messages stand among the actions; otherwise they go
    // apart, so that standard output holds a deflection or nothing.
    const CalculationFindings& findings = outcome.findings;
    if (!options.actions)
        WriteFindingNotes(findings, separator);
    std::string text = options.actions ? OutcomeActionLines(outcome) : OutcomePersonText(findings, separator);
    text += DesignAidsText(inputs, findings, SpaceBehind(options.site), options.explain, separator);
    // A failed write to standard output returns its status here, so no report is attempted.
    const ExitStatus status = Emit("calc", text);
    if (status != ExitStatus::Success)
        return status;
    const bool report = !options.report.path.empty();
    // Reached only after the output succeeded. NoDeflection is returned even without a report; the
    // complaint is written only when a report was asked for.
    if (!findings.deflectionShown()) {
        if (report)
            Complain("calc", "no report: no deflection was computed");
        return ExitStatus::NoDeflection;
    }
    if (!report)
        return ExitStatus::Success;
    // The design sheet uses the same inputs, findings, project number and separator as the page,
    // and is dated with today's date.
    ReportDocument document = SingleReport(ReportPageOf(inputs, findings, options.projectNumber, separator));
    if (options.designSheet)
        document.designSheet =
            BuildDesignSheet(inputs, findings, SpaceBehind(options.site), QString::fromStdString(options.projectNumber),
                             QDate::currentDate(), QString::fromStdString(separator));
    return WriteReport("calc", document, options.report);
}
