/*
 * Builds the report content of one calculation. The window's typed texts and selections are copied
 * across, the outcome's summary gives the result text and the divided figure shown, and each
 * reading note records how its box was read. A second function writes a finished document as a
 * PDF.
 */
#include "cli/ReportOfCalculation.h"

#include "batch/OutcomeSummary.h"
#include "report/Report.h"
#include "report/ReportFigure.h"

#include <QFile>

namespace
{

// Each entry is true just where that divided figure equals the summary's figure; with no figure,
// all stay false.
DividedFiguresVisible DividedFiguresOf(const std::optional<Figure>& visible)
{
    DividedFiguresVisible shown{};
    for (std::size_t i = 0; i < DividedFigures.size(); ++i)
        shown[i] = visible == DividedFigures[i];
    return shown;
}

}  // namespace

ReportContent ReportOfCalculation(const CalculationInputs& inputs, const CalculationOutcome& outcome,
                                  const std::string& projectNumber)
{
    const OutcomeSummary summary = SummarizeOutcome(outcome);
    ReportContent content;
    content.projectNumber = QString::fromStdString(projectNumber);
    content.laneCountText = QString::fromStdString(inputs.laneCountText);
    content.laneWidthText = QString::fromStdString(inputs.laneWidthText);
    content.barrierOffsetText = QString::fromStdString(inputs.barrierOffsetText);
    content.designSpeedText = QString::fromStdString(inputs.designSpeedText);
    content.configuration = inputs.configuration;
    content.pavement = inputs.pavement;
    content.barrierTypeSelected = inputs.barrierTypeSelected;
    content.resultText = QString::fromStdString(summary.resultText);
    // Notes fill readAs by their box's index, so a later note for the same box replaces an earlier
    // one.
    for (const ReadingNote& note : outcome.notes)
        content.readAs[static_cast<std::size_t>(note.box)] = QString::fromStdString(note.valueRead);
    // The figure follows the configuration, with the divided figures flagged as the summary chose.
    content.figure = ReportFigure(inputs.configuration, DividedFiguresOf(summary.figure));
    return content;
}

std::optional<std::string> WriteReportFile(const ReportDocument& document, const std::string& pdfPath,
                                           QPageSize::PageSizeId paper, bool landscape)
{
    const PrintResult result =
        WriteReportPdf(document, QFile::decodeName(pdfPath.c_str()),
                       ReportPdfLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait));
    // Success gives no value; a failure gives the result's message. Whether a text was shortened
    // is not passed on here.
    if (result.status == PrintResult::Status::Printed)
        return std::nullopt;
    return result.message.toStdString();
}
