#pragma once

#include "report/CheckedFile.h"
#include "report/DesignSheet.h"
#include "report/Report.h"
#include "report/ReportDocument.h"
#include "report/ReportPainter.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QString>

#include <optional>

// A PDF report written page by page as the pages come, so that memory stays
// the same however many there are: each page goes to the file once drawn,
// through a CheckedFile, since Qt's PDF writer ignores write errors. The file
// is renamed into place by finish() only when every write went through; on a
// failure, or when the object goes without finish(), nothing is left behind
// and a report already there stays as it was. Every PDF the programs write
// goes this way. A QGuiApplication must exist for the fonts (the offscreen
// platform will do).
class ReportPdfFile
{
public:
    ReportPdfFile(const QString& filePath, const QString& title, const QPageLayout& layout, int resolution = 1200);
    ReportPdfFile(const ReportPdfFile&) = delete;
    ReportPdfFile& operator=(const ReportPdfFile&) = delete;

    // Draws the next page; after a failure nothing more is drawn.
    void addPage(const ReportPageContent& page);

    // Draws a page laid out on printableArea() as the next page, its chart
    // laid out by chart where it has a chart's box.
    void addDescribedPage(const PageDescription& page, const ChartLayout& chart = {});

    // The printable area of the file's pages.
    PrintableArea printableArea() const { return painter_.printableArea(); }

    // Draws a design sheet as the next page, as after its site's page.
    void addDesignSheet(const DesignSheet& sheet);

    // Draws the document's pages, then its design sheet.
    void addDocument(const ReportDocument& document);

    // Ends the document and renames the file into place, saying whether a
    // text had to be shortened to fit its page; a failure names the file and
    // the reason.
    PrintResult finish();

private:
    void pageDone();

    QString filePath_;
    CheckedFile file_;
    std::optional<QPdfWriter> writer_;
    ReportPainter painter_;
};
