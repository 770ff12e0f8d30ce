#include "cli/ReportFile.h"

#include "report/Report.h"

#include <QFile>

Result<bool, std::string> WriteReportFile(const ReportDocument& document, const std::string& pdfPath,
                                          QPageSize::PageSizeId paper, bool landscape)
{
    const PrintResult result =
        WriteReportPdf(document, QFile::decodeName(pdfPath.c_str()),
                       ReportPdfLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait));
    if (result.status == PrintResult::Status::Printed)
        return result.shortened;
    return Failure{result.message.toStdString()};
}
