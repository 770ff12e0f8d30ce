#pragma once

#include "report/ReportDocument.h"
#include "report/ReportPdfFile.h"

#include "calculation/Result.h"
#include <QPageSize>

#include <string>
#include <string_view>

// What a command says when a report was written with a text shortened.
inline constexpr std::string_view ShortenedText =
    "a text too long for the page was shortened on the report, where it ends in \u2026";

// Writes the document to a PDF file without a dialog or a display. A
// QGuiApplication must exist. Gives whether a text too long for the page was
// shortened on it; a failure gives the message, naming the file and the
// reason, and the file is then as it was.
Result<bool, std::string> WriteReportFile(const ReportDocument& document, const std::string& pdfPath,
                                          QPageSize::PageSizeId paper, bool landscape);

// Finishes a PDF file written page by page, saying on standard error, as
// command, why it could not be written or that a text was shortened on it;
// false where it was not written.
bool FinishReportFile(ReportPdfFile& file, std::string_view command);
