/*
 * Declares the batch subcommand's options and runs it. The CSV rows go through a BatchPipeline
 * that keeps the results in a temporary file, drawing each computed site's report page and design
 * sheet as it goes, then copies the results to standard output. The report file is finished only
 * after that copy, and the corridor summary and chart are then built from the kept results. A
 * fault at any pipeline stage becomes an exit status through Refuse, Complain or OutputFailed. A
 * file that cannot be written turns success into WriteFailed without stopping the outputs after
 * it.
 */
#include "cli/BatchCommand.h"

#include "batch/BatchPipeline.h"
#include "calculation/EscapedText.h"
#include "cli/DescriptorInput.h"
#include "cli/DescriptorOutput.h"
#include "cli/ReportFile.h"
#include "corridor/CorridorChart.h"
#include "corridor/CorridorPages.h"
#include "corridor/CorridorStudy.h"
#include "printout/ReportPageLayout.h"
#include "report/ChartFile.h"
#include "report/DesignSheet.h"
#include "report/ReportPdfFile.h"

#include <CLI/CLI.hpp>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <iostream>
#include <optional>

namespace
{

// A file that exists, or "-" for standard input.
std::string FileOrStandardInput(const std::string& value)
{
    // A CLI11 validator returns an empty string to accept; "-" is accepted unchecked, and any
    // other value is checked by ExistingFile, whose message becomes the error.
    return value == "-" ? std::string() : CLI::ExistingFile(std::string(value));
}

// Says why the batch stopped at a stage of its pipeline.
ExitStatus PipelineFailed(const BatchPipeline::Fault& fault, const DescriptorOutput& output)
{
    // Bad rows are refused with the pipeline's reason; the temporary file's faults are write
    // failures; an output fault is reported from standard output's own state.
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
    // Reached only for a stage outside the enumeration, so the function still returns a status.
    return ExitStatus::WriteFailed;
}

// The corridor's outputs: its chart alone and its summary, each written whole
// or not at all; false when one could not be.
bool WriteCorridor(const BatchOptions& options, const CorridorSummary& summary)
{
    // One layout function serves both the chart file and the summary's first page, each drawing it
    // at the size it asks for.
    const ChartLayout chart = [&summary](double width, double height) {
        return DescribeCorridorChart(summary, width, height);
    };
    bool written = true;
    // A chart file that fails is reported, but the summary is still written; only the returned
    // flag records it.
    if (!options.corridorChart.empty()) {
        const QString path = QFile::decodeName(options.corridorChart.c_str());
        // ChartFormatOf is dereferenced because the --corridor-chart validator has already refused
        // any name without a known ending.
        if (const auto file = WriteChartFile(chart, path, *ChartFormatOf(path), QStringLiteral("PCB corridor chart"));
            !file) {
            Complain("batch", file.error().toStdString());
            written = false;
        }
    }
    if (options.corridor.empty())
        return written;
    ReportPdfFile file(QFile::decodeName(options.corridor.c_str()), QString::fromStdString(CorridorTitle(summary)),
                       ReportPdfLayout(options.report.pageSize(),
                                       options.report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait));
    // Laid out page by page as they are drawn: only where each page's rows
    // begin is held.
    const CorridorPages pages(summary, file.printableArea());
    // Only the first page carries the chart; the others get an empty layout.
    for (std::size_t index = 0; index < pages.count(); ++index)
        file.addDescribedPage(pages.page(index), index == 0 ? chart : ChartLayout());
    // FinishReportFile is called first, so the summary is finished even when the chart failed; a
    // failure of either makes the result false.
    return FinishReportFile(file, "batch") && written;
}

// Says on standard error how many sites are not on the chart for their
// station, and why the first is not.
void NoteOffChart(const CorridorSummary& summary)
{
    if (summary.offChart == 0)
        return;
    // Relies on offChart counting the sites without a place, so that a nonzero count means first
    // is a real site.
    const auto first =
        std::find_if(summary.sites.begin(), summary.sites.end(), [](const CorridorSite& site) { return !site.place; });
    // The site name and the station problem come from the file and are escaped, so control
    // characters in them reach standard error only in escaped form.
    std::cerr << "note: " << summary.offChart << (summary.offChart == 1 ? " site is" : " sites are")
              << " not on the corridor's chart; the first is site \"" << EscapeControlCharacters(first->site)
              << "\" on row " << first->row << ": " << EscapeControlCharacters(first->stationProblem) << '\n';
}

}  // namespace

CLI::App* AddBatchCommand(CLI::App& app, BatchOptions& options)
{
    CLI::App* batch =
        app.add_subcommand("batch", "Calculate every site of a CSV file (standard input without FILE or with -).");
    batch
        ->add_option("FILE", options.path,
                     "CSV file whose header names site, lanes, width, offset, speed, config, pavement and barrier, "
                     "and optionally project, space_behind (in) and, for --corridor, station. A row is computed only "
                     "from number cells read "
                     "whole: an empty cell, one the window would not read whole ($60, '2, 6 0) or one ambiguous in "
                     "its file (1,200 among decimal points, 1.200 among commas) leaves its result columns empty, and "
                     "its message says why")
        ->check(CLI::Validator(FileOrStandardInput, "FILE", "file or -"));
    // Without --decimal, options.decimal stays empty and RunBatch leaves the choice to the file
    // and then the locale.
    batch
        ->add_option("--decimal", options.decimal,
                     "Decimal separator of the numbers written, whatever the file says. By default the file's own: "
                     "that of its number fields (the point where they mix, with a note), else the barrier column's "
                     "TRUE or FALSE for the point, WAHR, VRAI and the like for the comma, else the comma after a ';' "
                     "delimiter, else the locale's")
        ->check(CLI::IsMember({"point", "comma"}));
    // The options added here include --paper and --landscape, which are looked up below; the one
    // returned is --report, which --design-sheet needs.
    CLI::Option* report =
        AddReportOptions(*batch, options.report,
                         "Also write a report page per site to this PDF file, the site (or a project column) as its "
                         "project number");
    batch
        ->add_flag("--design-sheet", options.designSheet,
                   "Follow each site's report page with its design sheet: the calculation's steps, the clear "
                   "space's verdict (where the row gives space_behind) and the chart")
        ->needs(report);
    CLI::Option* corridor =
        batch
            ->add_option("--corridor", options.corridor,
                         "Also write the corridor's summary to this PDF file: the number of sites, how many fit "
                         "their space_behind and how many do not, the largest deflection and where, a chart of "
                         "every site's maximum deflection along the stations, then a table of every site in station "
                         "order with its notes as footnotes. A station column holds stations (12+00, 12+34.5, "
                         "-1+50, or a number of feet); without one, the row numbers stand in. The results on "
                         "standard output stay as batch writes them. --paper and --landscape choose its paper")
            ->check(CLI::Validator(
                [](const std::string& path) {
                    // Only an empty name is refused here; any other path fails, if at all, when
                    // the file is written.
                    return path.empty() ? std::string("the file name is empty") : std::string();
                },
                "FILE.pdf"));
    CLI::Option* chart =
        batch
            ->add_option("--corridor-chart", options.corridorChart,
                         "Also write the corridor's chart alone: an SVG drawing, a PNG image (1600 x 1000 pixels) "
                         "or a one-page PDF")
            ->check(CLI::Validator(
                [](const std::string& path) {
                    // The same test that WriteCorridor relies on when it dereferences the chart
                    // format.
                    return ChartFormatOf(QFile::decodeName(path.c_str()))
                               ? std::string()
                               : std::string("the name ends in neither .svg, .png nor .pdf");
                },
                "FILE.svg|.png|.pdf"));
    batch->add_option("--project", options.project, "The project number on the corridor's summary")->needs(corridor);
    CLI::Option* unit = batch
                            ->add_option("--station-unit", options.stationUnit,
                                         "What the station column counts: ft, the default (12+34.5 is 1234.5 ft), or "
                                         "m (1+234.5 is 1234.5 m, kilometres and metres)")
                            ->check(CLI::IsMember({"ft", "m"}));
    // The paper and the orientation serve a report or the corridor's summary.
    CLI::Option* paper = batch->get_option("--paper");
    CLI::Option* landscape = batch->get_option("--landscape");
    // These two options came needing --report; that rule is dropped for the check below, which
    // also accepts --corridor.
    paper->remove_needs(report);
    landscape->remove_needs(report);
    // Runs once parsing is complete and every option's count is known, so each option can require
    // one of two others.
    batch->parse_complete_callback([=] {
        for (const CLI::Option* option : {paper, landscape}) {
            if (option->count() > 0 && report->count() == 0 && corridor->count() == 0)
                throw CLI::RequiresError(option->get_name(), "--report or --corridor");
        }
        // The station unit matters only to the corridor's outputs.
        if (unit->count() > 0 && corridor->count() == 0 && chart->count() == 0)
            throw CLI::RequiresError(unit->get_name(), "--corridor or --corridor-chart");
    });
    return batch;
}

ExitStatus RunBatch(const BatchOptions& options)
{
    // "-" names standard input, as for most tools.
    const std::string path = options.path == "-" ? std::string() : options.path;
    // Escaped because the path is repeated in messages.
    const std::string inputName = path.empty() ? std::string("standard input") : EscapeControlCharacters(path);
    // The no-argument constructor reads standard input; the other opens the named file.
    std::optional<DescriptorInput> input;
    if (path.empty())
        input.emplace();
    else
        input.emplace(path);
    // A file that cannot be opened is refused before any row is read.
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
        // Every page's numbers have the point, as the batch's columns have,
        // whatever the file's decimal separator; a design sheet, where asked
        // for, follows its site's page.
        const QDate printed = QDate::currentDate();
        // The callback holds reportFile by reference; it is passed to hold, which runs while
        // reportFile lives and holds a file.
        pages = [&reportFile, &options, printed](const BatchReportRow& row) {
            // The row's project number becomes a string used by both the page and the design
            // sheet.
            const std::string project(row.projectNumber);
            reportFile->addPage(ReportPageOf(row.inputs, row.findings, project, "."));
            if (options.designSheet)
                reportFile->addDesignSheet(BuildDesignSheet(row.inputs, row.findings, row.spaceBehind,
                                                            QString::fromStdString(project), printed,
                                                            QStringLiteral(".")));
        };
    }
    // The numbers written take the separator asked for, else the file's own,
    // else the user's, as calc's result does.
    BatchDecimal decimal;
    // chosen is set only from --decimal; locale is always set, as the last fallback.
    if (!options.decimal.empty())
        decimal.chosen = options.decimal == "comma" ? ',' : '.';
    // A system locale whose decimal point is a comma gives ','; any other locale gives '.'.
    decimal.locale = QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
    // The descriptor objects serve as stream buffers, so the pipeline reads and writes through
    // ordinary streams.
    std::istream in(&*input);
    DescriptorOutput standardOutput;
    std::ostream target(&standardOutput);
    BatchPipeline pipeline;
    // hold reads and computes every row, calls pages for each computed one, and keeps the results
    // and notes for writeTo.
    const auto held = pipeline.hold(in, decimal, pages);
    // A failed read looks like the end of the input to the batch.
    if (!input->error().empty())
        return Refuse("batch", "cannot read " + inputName + ": " + input->error());
    // Checked after the read error, so a broken input is reported as such even when the pipeline
    // also failed.
    if (!held)
        return PipelineFailed(held.error(), standardOutput);
    // The notes go to standard error before the results are copied, keeping standard output to the
    // results alone.
    if (!held.value().decimalNote.empty())
        std::cerr << "note: " << held.value().decimalNote << '\n';
    if (!held.value().refusedRowsNote.empty())
        std::cerr << "note: " << held.value().refusedRowsNote << '\n';
    // A failed copy returns here, before the report file is finished.
    if (const auto copied = pipeline.writeTo(target, held.value()); !copied)
        return PipelineFailed(copied.error(), standardOutput);
    ExitStatus status = ExitStatus::Success;
    // A report that cannot be finished is a write failure, but the corridor outputs are still
    // attempted.
    if (reportFile && !FinishReportFile(*reportFile, "batch"))
        status = ExitStatus::WriteFailed;
    if (options.corridor.empty() && options.corridorChart.empty())
        return status;
    // The summary is read back from the results just written, so that its
    // texts are theirs.
    const CorridorOptions corridor{options.stationUnit == "m" ? StationUnit::Metres : StationUnit::Feet,
                                   options.project,
                                   path.empty() ? std::string("standard input")
                                                : QFileInfo(QFile::decodeName(path.c_str())).fileName().toStdString()};
    // The summary reads the results back through the pipeline, so its faults map through the same
    // PipelineFailed.
    const auto summary = SummarizeCorridor(pipeline, held.value(), corridor);
    if (!summary)
        return PipelineFailed(summary.error(), standardOutput);
    // The off-chart note is given before the corridor files are written, even if writing them then
    // fails.
    NoteOffChart(summary.value());
    // A failure here keeps any earlier WriteFailed and never turns a failure back into success.
    if (!WriteCorridor(options, summary.value()))
        status = ExitStatus::WriteFailed;
    return status;
}
