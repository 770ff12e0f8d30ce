/*
 * Gathers a design sheet from a finished calculation: the clear space is checked only when one is
 * given, and the same clear-space findings feed both the core's DesignSheetOf, which writes the
 * texts, and SiteChart.
 */
#include "report/DesignSheet.h"

#include "calculation/ClearSpace.h"
#include "calculation/SiteDesignAids.h"

#include <QCoreApplication>

DesignSheet BuildDesignSheet(const CalculationInputs& inputs, const CalculationFindings& findings,
                             std::optional<double> space, const QString& projectNumber, const QDate& printed,
                             const QString& decimalSeparator)
{
    std::optional<ClearSpaceFindings> clearSpace;
    if (space)
        clearSpace = SiteClearSpace(inputs, findings, *space);
    const QString program =
        QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion();
    DesignSheet sheet;
    sheet.content = DesignSheetOf(inputs, findings, clearSpace, projectNumber.toStdString(), program.toStdString(),
                                  printed.toString(Qt::ISODate).toStdString(), decimalSeparator.toStdString());
    sheet.chart = SiteChart(inputs, findings, clearSpace);
    // Kept on the sheet because the chart is laid out only when the page is drawn.
    sheet.decimalSeparator = decimalSeparator;
    return sheet;
}
