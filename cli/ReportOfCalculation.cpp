#include "ReportOfCalculation.h"

#include "OutcomeSummary.h"
#include "Report.h"
#include "ReportFigure.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdlib>

namespace
{

DividedFiguresVisible DividedFiguresOf(const std::optional<Figure>& visible)
{
    DividedFiguresVisible shown{};
    for (std::size_t i = 0; i < DividedFigures.size(); ++i)
        shown[i] = visible == DividedFigures[i];
    return shown;
}

}  // namespace

std::optional<std::string> WriteReportOfCalculation(const CalculationInputs& inputs,
                                                    const CalculationOutcome& outcome,
                                                    const std::string& projectNumber,
                                                    const std::string& pdfPath, bool landscape)
{
    // A PDF needs fonts but no screen: the tool must run where there is none.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "pcb-deflection-cli";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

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
    content.figure = ReportFigure(inputs.configuration, DividedFiguresOf(summary.figure));

    const PrintResult result =
        WriteReportPdf(content, QFile::decodeName(pdfPath.c_str()),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (result.status == PrintResult::Status::Printed)
        return std::nullopt;
    return result.message.isEmpty() ? "the report could not be written to " + pdfPath : result.message.toStdString();
}
