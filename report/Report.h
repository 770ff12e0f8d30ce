#pragma once

#include "report/ReportDocument.h"

#include <QPageLayout>
#include <QString>

class QFont;
class QImage;
class QPagedPaintDevice;
class QPainter;

// How one print ended. A failure carries the text to show the user; nothing
// else is to change.
struct PrintResult
{
    enum class Status
    {
        Printed,
        Held,       // accepted by the print service, which holds it; the message says why
        Cancelled,  // nothing drawn, no page
        Failed,
    };

    Status status = Status::Printed;
    QString message;  // Held and Failed only
    // A text from the user was too long for the page and ends in "…" there.
    bool shortened = false;

    friend bool operator==(const PrintResult&, const PrintResult&) = default;
};

// Draws the document's pages on a printer or PDF writer as it is set up
// (paper, orientation, output) and ends the document. Positions are from the
// printable area's top-left.
PrintResult DrawReport(const ReportDocument& document, QPagedPaintDevice& device);

// Draws one page of content with a painter begun on a paged device, in font,
// with the figure given (a null image for none); true when a text had to be
// shortened to fit it.
bool DrawReportPage(const ReportPageContent& content, QPainter& painter, const QFont& font, const QImage& figure);

// The failure of a print, with the text to show the user.
PrintResult PrintFailure(const QString& reason);

// The page of a PDF file as a high-resolution printer lays it out: the paper
// and orientation given, 10 pt margins.
QPageLayout ReportPdfLayout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation);

// Writes the document to a PDF file without a dialog or a display (a
// QGuiApplication must exist for the fonts; the offscreen platform will do),
// titled and signed by the program. The file is replaced only by a whole
// document; a failure names the file and the reason.
PrintResult WriteReportPdf(const ReportDocument& document, const QString& filePath, const QPageLayout& layout,
                           int resolution = 1200);
