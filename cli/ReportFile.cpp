/*
 * Wraps ReportPdfFile for the commands. One function writes a whole document and gives whether a
 * text was shortened, or the failure message. The other finishes a file already filled page by
 * page and tells standard error through Complain.
 */
#include "cli/ReportFile.h"

#include "cli/CommandLine.h"

#include <QFile>

Result<bool, std::string> WriteReportFile(const ReportDocument& document, const std::string& pdfPath,
                                          QPageSize::PageSizeId paper, bool landscape)
{
    ReportPdfFile file(QFile::decodeName(pdfPath.c_str()), document.title,
                       ReportPdfLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait));
    file.addDocument(document);
    const PrintResult result = file.finish();
    if (result.status == PrintResult::Status::Printed)
        return result.shortened;
    return Failure{result.message.toStdString()};
}

bool FinishReportFile(ReportPdfFile& file, std::string_view command)
{
    const PrintResult result = file.finish();
    if (result.status != PrintResult::Status::Printed) {
        Complain(command, result.message.toStdString());
        return false;
    }
    // A shortened text is only a warning: the file counts as written and true is still returned.
    if (result.shortened)
        Complain(command, ShortenedText);
    return true;
}
