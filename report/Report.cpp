/*
 * Prints a report document through ReportPainter and words the messages a print ends with;
 * ReportPdfLayout gives the page a PDF file is laid out on.
 */
#include "report/Report.h"

#include "report/ReportPainter.h"

#include <QPagedPaintDevice>

PrintResult PrintFailure(const QString& reason)
{
    return {PrintResult::Status::Failed, QStringLiteral("The report could not be printed: %1.").arg(reason)};
}

PrintResult PrintHeld(const QString& reason)
{
    return {PrintResult::Status::Held, QStringLiteral("The report is held in the print queue: %1.").arg(reason)};
}

PrintResult DrawReport(const ReportDocument& document, QPagedPaintDevice& device)
{
    // Every figure is loaded before begin, so a missing one fails before the printer is opened and
    // no page is spent.
    ReportPainter painter;
    for (const ReportPageContent& page : document.pages)
        painter.loadFigure(page);
    painter.begin(device);
    painter.addDocument(document);
    painter.end();
    if (!painter.failure().isEmpty())
        return PrintFailure(painter.failure());
    return {PrintResult::Status::Printed, {}, painter.shortened()};
}

QPageLayout ReportPdfLayout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(paper), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}
