#pragma once

#include "report/ReportDocument.h"

#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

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

// Draws the document's pages on a printer as it is set up (paper,
// orientation, output) and ends the document. Positions are from the
// printable area's top-left. A PDF file goes through ReportPdfFile instead.
PrintResult DrawReport(const ReportDocument& document, QPagedPaintDevice& device);

// The failure of a print, with the text to show the user.
PrintResult PrintFailure(const QString& reason);

// A print the print service holds, with the text to show the user.
PrintResult PrintHeld(const QString& reason);

// The page of a PDF file as a high-resolution printer lays it out: the paper
// and orientation given, 10 pt margins.
QPageLayout ReportPdfLayout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation);
