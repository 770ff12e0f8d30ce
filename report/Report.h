#pragma once

#include "ReportContent.h"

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
        Cancelled,  // nothing drawn, no page
        Failed,
    };

    Status status = Status::Printed;
    QString message;  // Failed only

    friend bool operator==(const PrintResult&, const PrintResult&) = default;
};

// Draws the one-page report on a printer or PDF writer as it is set up
// (paper, orientation, output) and ends the document. Positions are from the
// printable area's top-left.
PrintResult DrawReport(const ReportContent& content, QPagedPaintDevice& device);

// The failure of a print, with the text to show the user.
PrintResult PrintFailure(const QString& reason);

// Writes the report to a PDF file without a dialog or a display (a
// QGuiApplication must exist for the fonts; the offscreen platform will do).
PrintResult WriteReportPdf(const ReportContent& content, const QString& filePath,
                           QPageLayout::Orientation orientation);
