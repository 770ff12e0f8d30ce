#include "report/DesignSheetPage.h"

#include "printout/DesignSheetLayout.h"
#include "report/PageDrawing.h"

#include <QImage>
#include <QPainter>

bool DrawDesignSheetPage(const DesignSheet& sheet, QPainter& painter, const QFont& font)
{
    const PageDescription page = LayOutDesignSheet(sheet.content, PrintableAreaOf(*painter.device()));
    DrawPageDescription(painter, page, font, QImage(), &sheet.chart, sheet.decimalSeparator);
    return !page.shortened.empty();
}
