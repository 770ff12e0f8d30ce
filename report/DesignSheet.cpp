#include "report/DesignSheet.h"

#include "calculation/ClearSpace.h"
#include "calculation/SiteDesignAids.h"

#include <QCoreApplication>

namespace
{

QStringList Lines(const std::string& text)
{
    return QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

DesignSheet BuildDesignSheet(const CalculationInputs& inputs, const CalculationFindings& findings,
                             std::optional<double> space, const QString& projectNumber, const QDate& printed,
                             const QString& decimalSeparator)
{
    DesignSheet sheet;
    sheet.projectNumber = projectNumber;
    sheet.program = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
    sheet.printed = printed;
    sheet.resultText = QString::fromStdString(findings.resultText);
    sheet.steps = Lines(SiteStepsText(inputs, findings));
    std::optional<ClearSpaceFindings> clearSpace;
    if (space) {
        clearSpace = SiteClearSpace(inputs, findings, *space);
        sheet.clearSpace = Lines(ClearSpaceText(*clearSpace, decimalSeparator.toStdString()));
    }
    sheet.chart = SiteChart(inputs, findings, clearSpace);
    sheet.decimalSeparator = decimalSeparator;
    return sheet;
}
