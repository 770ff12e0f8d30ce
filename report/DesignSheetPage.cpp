#include "report/DesignSheetPage.h"

#include "calculation/ResultText.h"
#include "printout/DesignSheetLayout.h"
#include "report/PageDrawing.h"

#include <QImage>
#include <QPainter>

namespace
{

std::vector<std::string> Utf8Lines(const QStringList& lines)
{
    std::vector<std::string> utf8;
    for (const QString& line : lines)
        utf8.push_back(line.toStdString());
    return utf8;
}

DesignSheetContent PrintoutOf(const DesignSheet& sheet)
{
    DesignSheetContent content;
    content.projectNumber = sheet.projectNumber.toStdString();
    content.program = sheet.program.toStdString();
    content.printed = sheet.printed.toString(Qt::ISODate).toStdString();
    content.resultText = sheet.resultText.toStdString();
    content.steps = Utf8Lines(sheet.steps);
    if (sheet.chart.clearSpace)
        content.space = SevenDigitText(*sheet.chart.clearSpace, sheet.decimalSeparator.toStdString());
    content.clearSpace = Utf8Lines(sheet.clearSpace);
    return content;
}

}  // namespace

bool DrawDesignSheetPage(const DesignSheet& sheet, QPainter& painter, const QFont& font)
{
    const PageDescription page = LayOutDesignSheet(PrintoutOf(sheet), PrintableAreaOf(*painter.device()));
    DrawPageDescription(painter, page, font, QImage(), &sheet.chart, sheet.decimalSeparator);
    return !page.shortened.empty();
}
