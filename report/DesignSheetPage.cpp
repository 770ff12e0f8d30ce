/*
 * Draws a design sheet on the current page: the core lays its texts out on the device's printable
 * area, and the chart is described only once its box's size in dots is known.
 */
#include "report/DesignSheetPage.h"

#include "printout/DesignSheetLayout.h"
#include "report/PageDrawing.h"

#include <QImage>
#include <QPainter>

bool DrawDesignSheetPage(const DesignSheet& sheet, QPainter& painter, const QFont& font)
{
    const PageDescription page = LayOutDesignSheet(sheet.content, PrintableAreaOf(*painter.device()));
    const std::string separator = sheet.decimalSeparator.toStdString();
    DrawPageDescription(painter, page, font, QImage(), [&sheet, &separator](double width, double height) {
        return DescribeChart(sheet.chart, width, height, separator);
    });
    return !page.shortened.empty();
}
