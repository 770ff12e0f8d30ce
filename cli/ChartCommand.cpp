/*
 * Registers the chart subcommand and runs it. The output name's suffix is validated at parse time.
 * RunChart then finds the site's maximum deflection and, when a space behind is given, its clear
 * space. It builds the chart and writes it in the format chosen by the suffix.
 */
#include "cli/ChartCommand.h"

#include "calculation/CalculateMaximumDeflection.h"
#include "calculation/SiteDesignAids.h"
#include "report/ChartFile.h"

#include <CLI/CLI.hpp>

#include <QFile>
#include <QLocale>

CLI::App* AddChartCommand(CLI::App& app, ChartOptions& options)
{
    CLI::App* chart = app.add_subcommand(
        "chart", "Draw one site's deflection against design speed and against barrier offset, as a chart.");
    AddSiteOptions(*chart, options.site, "its line on the chart, over the region that fits");
    chart
        ->add_option("--output", options.output,
                     "The chart's file: an SVG drawing, a PNG image (1600 x 1000 pixels) or a one-page PDF")
        ->required()
        ->check(CLI::Validator(
            [](const std::string& path) {
                // The validator accepts by returning an empty string; the same ChartFormatOf check
                // lets RunChart dereference the format without testing it again.
                return ChartFormatOf(QFile::decodeName(path.c_str())) ? std::string()
                                                                      : std::string("the name ends in neither .svg, "
                                                                                    ".png nor .pdf");
            },
            "FILE.svg|.png|.pdf"));
    return chart;
}

ExitStatus RunChart(const ChartOptions& options)
{
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    CalculationInputs inputs = SelectedInputs(options.site);
    inputs.decimalMark = separator == "," ? ',' : '.';
    const CalculationFindings findings = FindMaximumDeflection(inputs);
    WriteFindingNotes(findings, separator);
    // There is no chart without a deflection; the notes already written on standard error give the
    // reason.
    if (!findings.deflectionShown()) {
        Complain("chart", "no chart: no deflection was computed");
        return ExitStatus::NoDeflection;
    }
    std::optional<ClearSpaceFindings> space;
    // The clear space is computed only when a space behind was given; otherwise the chart gets
    // nullopt.
    if (const std::optional<double> spaceBehind = SpaceBehind(options.site))
        space = SiteClearSpace(inputs, findings, *spaceBehind);
    const DeflectionChart chart = SiteChart(inputs, findings, space);
    // The name is decoded the same way as in the validator, so the format found here is the one
    // that was checked.
    const QString path = QFile::decodeName(options.output.c_str());
    const auto written = WriteChartFile(chart, path, *ChartFormatOf(path), QString::fromStdString(separator));
    if (written)
        return ExitStatus::Success;
    Complain("chart", written.error().toStdString());
    return ExitStatus::WriteFailed;
}
