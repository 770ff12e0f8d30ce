#include "batch/BatchPipeline.h"
#include "batch/DeflectionGrid.h"
#include "batch/ModelLines.h"
#include "batch/OutcomeText.h"
#include "calculation/CalculateMaximumDeflection.h"
#include "calculation/DesignAidsText.h"
#include "calculation/EscapedText.h"
#include "cli/ChartCommand.h"
#include "cli/CommandLine.h"
#include "cli/DescriptorInput.h"
#include "cli/DescriptorOutput.h"
#include "cli/ReportFile.h"
#include "cli/ReportOptions.h"
#include "cli/Selections.h"
#include "cli/SiteOptions.h"
#include "process/RuntimeDirectory.h"
#include "report/ChartFile.h"
#include "report/DesignSheet.h"
#include "report/ReportPdfFile.h"

#include <CLI/CLI.hpp>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

namespace
{

struct CalcOptions
{
    SiteOptions site;
    bool actions = false;
    bool explain = false;
    bool designSheet = false;
    ReportOptions report;
    std::string projectNumber;
};

struct BatchOptions
{
    std::string path;     // empty: standard input
    std::string decimal;  // point, comma, or empty for the file's own
    ReportOptions report;
    bool designSheet = false;
};

// Writes a report, saying why it could not be written.
ExitStatus WriteReport(std::string_view command, const ReportDocument& document, const ReportOptions& options)
{
    const auto written = WriteReportFile(document, options.path, options.pageSize(), options.landscape);
    if (!written) {
        Complain(command, written.error());
        return ExitStatus::WriteFailed;
    }
    if (written.value())
        Complain(command, ShortenedText);
    return ExitStatus::Success;
}

ExitStatus RunCalc(const CalcOptions& options)
{
    const CalculationInputs inputs = SelectedInputs(options.site);
    // The result text uses the user's decimal separator, as the output window does.
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    const CalculationOutcome outcome = CalculateMaximumDeflection(inputs, separator);

    // The notes and messages stand among the actions; otherwise they go
    // apart, so that standard output holds a deflection or nothing.
    const CalculationFindings& findings = outcome.findings;
    if (!options.actions)
        WriteFindingNotes(findings);
    std::string text = options.actions ? OutcomeActionLines(outcome) : OutcomePersonText(findings);
    text += DesignAidsText(inputs, findings, SpaceBehind(options.site), options.explain, separator);
    const ExitStatus status = Emit("calc", text);
    if (status != ExitStatus::Success)
        return status;
    const bool report = !options.report.path.empty();
    if (!findings.deflectionShown()) {
        if (report)
            Complain("calc", "no report: no deflection was computed");
        return ExitStatus::NoDeflection;
    }
    if (!report)
        return ExitStatus::Success;
    ReportDocument document = SingleReport(ReportOf(inputs, findings, options.projectNumber));
    if (options.designSheet)
        document.designSheet =
            BuildDesignSheet(inputs, findings, SpaceBehind(options.site), QString::fromStdString(options.projectNumber),
                             QDate::currentDate(), QString::fromStdString(separator));
    return WriteReport("calc", document, options.report);
}

// Says why the batch stopped at a stage of its pipeline.
ExitStatus PipelineFailed(const BatchPipeline::Fault& fault, const DescriptorOutput& output)
{
    switch (fault.stage) {
    case BatchPipeline::Stage::Rows:
        return Refuse("batch", fault.reason);
    case BatchPipeline::Stage::Spool:
        Complain("batch", "no room for the output in a temporary file: " + fault.reason);
        return ExitStatus::WriteFailed;
    case BatchPipeline::Stage::Output:
        return OutputFailed("batch", output);
    case BatchPipeline::Stage::ReadBack:
        Complain("batch", "cannot read the output back from its temporary file: " + fault.reason);
        return ExitStatus::WriteFailed;
    }
    return ExitStatus::WriteFailed;
}

ExitStatus RunBatch(const BatchOptions& options)
{
    // "-" names standard input, as for most tools.
    const std::string path = options.path == "-" ? std::string() : options.path;
    const std::string inputName = path.empty() ? std::string("standard input") : EscapeControlCharacters(path);
    std::optional<DescriptorInput> input;
    if (path.empty())
        input.emplace();
    else
        input.emplace(path);
    if (!input->error().empty())
        return Refuse("batch", "cannot read " + inputName + ": " + input->error());
    // A page per computed site, titled after the batch file, drawn into the
    // file as the rows come so that memory stays the same however many there
    // are; it is renamed into place only once the output is out, and left
    // behind by no failure.
    std::optional<ReportPdfFile> reportFile;
    BatchReportPages pages;
    if (!options.report.path.empty()) {
        reportFile.emplace(QFile::decodeName(options.report.path.c_str()),
                           ReportTitle(path.empty() ? QStringLiteral("standard input")
                                                    : QFileInfo(QFile::decodeName(path.c_str())).fileName()),
                           ReportPdfLayout(options.report.pageSize(),
                                           options.report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait));
        // A design sheet, where asked for, follows its site's page; its
        // numbers have the point, as the page's result has.
        const QDate printed = QDate::currentDate();
        pages = [&reportFile, &options, printed](const BatchReportRow& row) {
            const std::string project(row.projectNumber);
            reportFile->addPage(ReportOf(row.inputs, row.findings, project));
            if (options.designSheet)
                reportFile->addDesignSheet(BuildDesignSheet(row.inputs, row.findings, row.spaceBehind,
                                                            QString::fromStdString(project), printed,
                                                            QStringLiteral(".")));
        };
    }
    // The numbers written take the separator asked for, else the file's own,
    // else the user's, as calc's result does.
    BatchDecimal decimal;
    if (!options.decimal.empty())
        decimal.chosen = options.decimal == "comma" ? ',' : '.';
    decimal.locale = QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    std::istream in(&*input);
    DescriptorOutput standardOutput;
    std::ostream target(&standardOutput);
    BatchPipeline pipeline;
    const auto held = pipeline.hold(in, decimal, pages);
    // A failed read looks like the end of the input to the batch.
    if (!input->error().empty())
        return Refuse("batch", "cannot read " + inputName + ": " + input->error());
    if (!held)
        return PipelineFailed(held.error(), standardOutput);
    if (!held.value().decimalNote.empty())
        std::cerr << "note: " << held.value().decimalNote << '\n';
    if (const auto copied = pipeline.writeTo(target, held.value()); !copied)
        return PipelineFailed(copied.error(), standardOutput);
    if (!reportFile)
        return ExitStatus::Success;
    const PrintResult written = reportFile->finish();
    if (written.status == PrintResult::Status::Printed) {
        if (written.shortened)
            Complain("batch", ShortenedText);
        return ExitStatus::Success;
    }
    Complain("batch", written.message.toStdString());
    return ExitStatus::WriteFailed;
}

ExitStatus RunModel(const std::string& pavement)
{
    DescriptorInput input;
    const std::string text{std::istreambuf_iterator<char>(&input), std::istreambuf_iterator<char>()};
    if (!input.error().empty())
        return Refuse("model", "cannot read standard input: " + input.error());
    const auto lines = ModelLines(text, TableOf(pavement));
    if (!lines)
        return Refuse("model", "line " + std::to_string(lines.error().line) + ": " + lines.error().message);
    return Emit("model", lines.value());
}

ExitStatus RunGrid(const std::string& pavement, const std::string& offsets, const std::string& speeds)
{
    const auto grid = DeflectionGrid(offsets, speeds, TableOf(pavement));
    if (!grid)
        return Refuse("grid", grid.error().message);
    return Emit("grid", grid.value());
}
// A file that exists, or "-" for standard input.
std::string FileOrStandardInput(const std::string& value)
{
    return value == "-" ? std::string() : CLI::ExistingFile(std::string(value));
}

}  // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Maximum deflection of a portable concrete barrier in a highway work zone."};
    app.name("pcb-deflection-cli");
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("pcb-deflection-cli ") + PCB_VERSION);
    const std::vector<std::string> pavements = Names(PavementNames);

    CalcOptions calcOptions;
    CLI::App* calc = app.add_subcommand("calc", "One calculation, as the Calculate button makes it.");
    CLI::Option* spaceBehind = AddSiteOptions(*calc, calcOptions.site,
                                              "after the result, whether the deflection fits, the largest "
                                              "design speed and barrier offset that fit, and every run of them "
                                              "that fits where more fit beyond the largest");
    CLI::Option* actions = calc->add_flag("--actions", calcOptions.actions,
                                          "Print the outcome's actions, one a line, instead of the result");
    calc->add_flag("--explain", calcOptions.explain,
                   "After the result, the calculation's steps, each value in the shortest text that reads back to the "
                   "same double")
        ->excludes(actions);
    spaceBehind->excludes(actions);
    CLI::Option* report = AddReportOptions(*calc, calcOptions.report, "Also write the printed report to this PDF file");
    calc->add_option("--project", calcOptions.projectNumber, "Project number printed on the report")->needs(report);
    calc->add_flag("--design-sheet", calcOptions.designSheet,
                   "Add a page to the report for the checker: the calculation's steps, the clear space's verdict "
                   "(with --space-behind) and the chart")
        ->needs(report);

    SiteOptions chartSite;
    std::string chartOutput;
    CLI::App* chart = app.add_subcommand(
        "chart", "Draw one site's deflection against design speed and against barrier offset, as a chart.");
    AddSiteOptions(*chart, chartSite, "its line on the chart, over the region that fits");
    chart
        ->add_option("--output", chartOutput,
                     "The chart's file: an SVG drawing, a PNG image (1600 x 1000 pixels) or a one-page PDF")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& path) {
                return ChartFormatOf(QFile::decodeName(path.c_str())) ? std::string()
                                                                      : std::string("the name ends in neither .svg, "
                                                                                    ".png nor .pdf");
            },
            "FILE.svg|.png|.pdf"));

    BatchOptions batchOptions;
    CLI::App* batch =
        app.add_subcommand("batch", "Calculate every site of a CSV file (standard input without FILE or with -).");
    batch
        ->add_option("FILE", batchOptions.path,
                     "CSV file whose header names site, lanes, width, offset, speed, config, pavement and barrier, "
                     "and optionally project and space_behind (in)")
        ->check(CLI::Validator(FileOrStandardInput, "FILE", "file or -"));
    batch
        ->add_option("--decimal", batchOptions.decimal,
                     "Decimal separator of the numbers written, whatever the file says. By default the file's own: "
                     "that of its number fields (the point where they mix, with a note), else the barrier column's "
                     "TRUE or FALSE for the point, WAHR, VRAI and the like for the comma, else the comma after a ';' "
                     "delimiter, else the locale's")
        ->check(CLI::IsMember({"point", "comma"}));
    CLI::Option* batchReport =
        AddReportOptions(*batch, batchOptions.report,
                         "Also write a report page per site to this PDF file, the site (or a project column) as its "
                         "project number");
    batch
        ->add_flag("--design-sheet", batchOptions.designSheet,
                   "Follow each site's report page with its design sheet: the calculation's steps, the clear "
                   "space's verdict (where the row gives space_behind) and the chart")
        ->needs(batchReport);

    std::string modelPavement;
    CLI::App* model =
        app.add_subcommand("model", "Evaluate the deflection model for lines \"D Vd\" read from standard input.");
    model->add_option("--pavement", modelPavement, "Pavement table")->required()->check(CLI::IsMember(pavements));

    std::string gridPavement;
    std::string offsets;
    std::string speeds;
    CLI::App* grid =
        app.add_subcommand("grid", "The deflection table over ranges of total offsets and speeds, as CSV.");
    grid->add_option("--pavement", gridPavement, "Pavement table")->required()->check(CLI::IsMember(pavements));
    grid->add_option("--offsets", offsets, "Total offsets (ft) FROM:TO:STEP, one row each")->required();
    grid->add_option("--speeds", speeds, "Design speeds (mph) FROM:TO:STEP, one column each")->required();

    std::vector<std::string> expanded = EmptyValuesApart(argc, argv);
    std::vector<char*> parsed;
    for (std::string& argument : expanded)
        parsed.push_back(argument.data());
    try {
        app.parse(static_cast<int>(parsed.size()), parsed.data());
    } catch (const CLI::ParseError& error) {
        return static_cast<int>(app.exit(error) == 0 ? ExitStatus::Success : ExitStatus::Usage);
    }

    // A report needs Qt's fonts but no screen: the offscreen platform serves
    // where there is none, unless the user chose another.
    const bool reporting =
        (*calc && !calcOptions.report.path.empty()) || (*batch && !batchOptions.report.path.empty()) || *chart;
    std::optional<QGuiApplication> application;
    std::vector<char*> arguments{argv[0]};
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        arguments.push_back(platformOption);
        arguments.push_back(offscreen);
    }
    int argumentCount = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    if (reporting) {
        NameRuntimeDirectoryIfUnset();
        application.emplace(argumentCount, arguments.data());
        // The report's creator, and the program a design sheet names.
        QGuiApplication::setApplicationName(QStringLiteral("pcb-deflection-cli"));
        QGuiApplication::setApplicationVersion(QStringLiteral(PCB_VERSION));
    }

    ExitStatus status;
    if (*calc)
        status = RunCalc(calcOptions);
    else if (*chart)
        status = RunChart({SelectedInputs(chartSite), SpaceBehind(chartSite), chartOutput},
                          QLocale::system().decimalPoint().toStdString());
    else if (*batch)
        status = RunBatch(batchOptions);
    else if (*model)
        status = RunModel(modelPavement);
    else
        status = RunGrid(gridPavement, offsets, speeds);
    return static_cast<int>(status);
}
