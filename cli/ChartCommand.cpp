#include "cli/ChartCommand.h"

#include "calculation/CalculateMaximumDeflection.h"
#include "calculation/SiteDesignAids.h"
#include "report/ChartFile.h"

#include <QFile>

ExitStatus RunChart(const ChartOptions& options, const std::string& decimalSeparator)
{
    const CalculationFindings findings = FindMaximumDeflection(options.inputs, decimalSeparator);
    WriteFindingNotes(findings);
    if (!findings.deflectionShown()) {
        Complain("chart", "no chart: no deflection was computed");
        return ExitStatus::NoDeflection;
    }
    std::optional<ClearSpaceFindings> space;
    if (options.spaceBehind)
        space = SiteClearSpace(options.inputs, findings, *options.spaceBehind);
    const DeflectionChart chart = SiteChart(options.inputs, findings, space);
    const QString path = QFile::decodeName(options.output.c_str());
    const auto written = WriteChartFile(chart, path, *ChartFormatOf(path), QString::fromStdString(decimalSeparator));
    if (written)
        return ExitStatus::Success;
    Complain("chart", written.error().toStdString());
    return ExitStatus::WriteFailed;
}
