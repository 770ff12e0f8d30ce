#pragma once

#include "printout/ReportPageLayout.h"
#include "report/ChartDrawing.h"
#include "report/DesignSheet.h"
#include "report/ReportDocument.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <map>

class QPagedPaintDevice;

// Draws a document's pages one after another on a paged device, for a printer
// and a PDF file alike: the report font is checked first, each figure loaded
// once (so that a document of many pages embeds it once), and the first
// failure is kept as the reason to tell; after it nothing more is drawn.
class ReportPainter
{
public:
    ReportPainter();
    ReportPainter(const ReportPainter&) = delete;
    ReportPainter& operator=(const ReportPainter&) = delete;

    // Loads the figure a page draws before anything is drawn, so that a
    // missing one leaves no page behind.
    void loadFigure(const ReportPageContent& page);

    void begin(QPagedPaintDevice& device);
    void addPage(const ReportPageContent& page);
    // A page laid out elsewhere (on printableArea()) as the next page, its
    // chart laid out by chart where it has a chart's box.
    void addDescribedPage(const PageDescription& page, const ChartLayout& chart);
    // The area the pages are drawn on once begun; none before.
    PrintableArea printableArea() const;
    // A design sheet as the next page, as after its site's page.
    void addDesignSheet(const DesignSheet& sheet);
    // The document's pages, then its design sheet.
    void addDocument(const ReportDocument& document);
    // Ends the document, where it was begun and nothing failed.
    void end();

    void fail(const QString& reason);
    // The reason of the first failure; empty while there was none.
    const QString& failure() const { return failure_; }
    // Whether a text had to be shortened to fit its page.
    bool shortened() const { return shortened_; }

private:
    bool startPage(const QString& page);
    const QImage* figure(const ReportPageContent& page);

    QFont font_;
    QPainter painter_;
    QPagedPaintDevice* device_ = nullptr;
    std::map<Figure, QImage> figures_;
    const QImage noFigure_;
    int pages_ = 0;
    bool shortened_ = false;
    QString failure_;
};
