#include "report/DesignSheet.h"

#include "calculation/CalculationSteps.h"
#include "calculation/ClearSpace.h"
#include "calculation/PavementTableOf.h"
#include "model/DeflectionTrace.h"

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
    const PavementTable& table = PavementTableOf(inputs.pavement);
    const SiteNumbers& numbers = *findings.numbers;
    const float totalOffset = *findings.totalOffset;
    const float deflection = *findings.deflection;

    DesignSheet sheet;
    sheet.projectNumber = projectNumber;
    sheet.program = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
    sheet.printed = printed;
    sheet.resultLine = QStringLiteral("Maximum deflection = %1 in").arg(QString::fromStdString(findings.resultText));
    sheet.steps = Lines(CalculationStepsText(
        CalculationStepsOf(inputs, numbers, TraceMaxDeflection(totalOffset, numbers.designSpeed, table))));
    std::optional<ClearSpaceFindings> clearSpace;
    if (space) {
        clearSpace = FindClearSpace(numbers, totalOffset, deflection, table, *space);
        sheet.clearSpace = Lines(ClearSpaceText(*clearSpace, decimalSeparator.toStdString()));
    }
    sheet.chart = MakeDeflectionChart(numbers, totalOffset, deflection, table, clearSpace);
    sheet.decimalSeparator = decimalSeparator;
    return sheet;
}
