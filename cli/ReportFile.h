#pragma once

#include "report/ReportDocument.h"

#include "calculation/Result.h"
#include <QPageSize>

#include <string>

// Writes the document to a PDF file without a dialog or a display. A
// QGuiApplication must exist. A failure gives the message, naming the file
// and the reason; the file is then as it was.
Result<void, std::string> WriteReportFile(const ReportDocument& document, const std::string& pdfPath,
                                          QPageSize::PageSizeId paper, bool landscape);
