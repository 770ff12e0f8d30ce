#include "cli/BatchCommand.h"

#include "batch/BatchPipeline.h"
#include "calculation/EscapedText.h"
#include "cli/DescriptorInput.h"
#include "cli/DescriptorOutput.h"
#include "cli/ReportFile.h"
#include "printout/ReportPageLayout.h"
#include "report/DesignSheet.h"
#include "report/ReportPdfFile.h"

#include <CLI/CLI.hpp>

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <iostream>
#include <optional>

namespace
{

// A file that exists, or "-" for standard input.
std::string FileOrStandardInput(const std::string& value)
{
    return value == "-" ? std::string() : CLI::ExistingFile(std::string(value));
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

}  // namespace

CLI::App* AddBatchCommand(CLI::App& app, BatchOptions& options)
{
    CLI::App* batch =
        app.add_subcommand("batch", "Calculate every site of a CSV file (standard input without FILE or with -).");
    batch
        ->add_option("FILE", options.path,
                     "CSV file whose header names site, lanes, width, offset, speed, config, pavement and barrier, "
                     "and optionally project and space_behind (in). A row is computed only from number cells read "
                     "whole: an empty cell, one the window would not read whole ($60, '2, 6 0) or one ambiguous in "
                     "its file (1,200 among decimal points, 1.200 among commas) leaves its result columns empty, and "
                     "its message says why")
        ->check(CLI::Validator(FileOrStandardInput, "FILE", "file or -"));
    batch
        ->add_option("--decimal", options.decimal,
                     "Decimal separator of the numbers written, whatever the file says. By default the file's own: "
                     "that of its number fields (the point where they mix, with a note), else the barrier column's "
                     "TRUE or FALSE for the point, WAHR, VRAI and the like for the comma, else the comma after a ';' "
                     "delimiter, else the locale's")
        ->check(CLI::IsMember({"point", "comma"}));
    CLI::Option* report =
        AddReportOptions(*batch, options.report,
                         "Also write a report page per site to this PDF file, the site (or a project column) as its "
                         "project number");
    batch
        ->add_flag("--design-sheet", options.designSheet,
                   "Follow each site's report page with its design sheet: the calculation's steps, the clear "
                   "space's verdict (where the row gives space_behind) and the chart")
        ->needs(report);
    return batch;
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
        // Every page's numbers have the point, as the batch's columns have,
        // whatever the file's decimal separator; a design sheet, where asked
        // for, follows its site's page.
        const QDate printed = QDate::currentDate();
        pages = [&reportFile, &options, printed](const BatchReportRow& row) {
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
    if (!held.value().refusedRowsNote.empty())
        std::cerr << "note: " << held.value().refusedRowsNote << '\n';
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
