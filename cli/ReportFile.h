#pragma once

#include "report/ReportDocument.h"

#include <QPageSize>

#include <optional>
#include <string>

// Writes the document to a PDF file without a dialog or a display. A
// QGuiApplication must exist. Gives the message, naming the file and the
// reason, when the file could not be written; the file is then as it was.
std::optional<std::string> WriteReportFile(const ReportDocument& document, const std::string& pdfPath,
                                           QPageSize::PageSizeId paper, bool landscape);
