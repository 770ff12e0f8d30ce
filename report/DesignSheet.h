#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"
#include "calculation/DeflectionChart.h"
#include "printout/DesignSheetLayout.h"

#include <QDate>
#include <QString>

#include <optional>

// The page a checker redoes a site's calculation from and signs, printed
// after the site's report page: who printed it and when, the calculation's
// steps, the clear space's verdict and scans where a space was given, and the
// site's chart.
struct DesignSheet
{
    DesignSheetContent content;  // its texts, as the page description lays them out
    DeflectionChart chart;
    QString decimalSeparator;  // of the result, the clear space and the chart
};

// The design sheet of a calculation that shows a deflection, printed on date
// printed by the running program (QCoreApplication's name and version), the
// numbers with decimalSeparator but in the steps, which a checker reads back
// with '.'; space is the clear space behind the barrier (in), if given.
DesignSheet BuildDesignSheet(const CalculationInputs& inputs, const CalculationFindings& findings,
                             std::optional<double> space, const QString& projectNumber, const QDate& printed,
                             const QString& decimalSeparator);
