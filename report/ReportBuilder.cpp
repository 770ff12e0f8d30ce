/*
 * Turns a calculation into the one page its report prints: ReportSourceOf copies the inputs and
 * what the output window shows, and BuildReportContent picks from that source the texts, notes and
 * figure to print.
 */
#include "report/ReportBuilder.h"

#include "printout/ReportFigure.h"

ReportContent BuildReportContent(const ReportSource& source)
{
    ReportContent content;
    content.projectNumber = source.projectNumber;
    content.laneCountText = source.texts[static_cast<std::size_t>(InputBox::LaneCount)];
    content.laneWidthText = source.texts[static_cast<std::size_t>(InputBox::LaneWidth)];
    content.barrierOffsetText = source.texts[static_cast<std::size_t>(InputBox::BarrierOffset)];
    content.designSpeedText = source.texts[static_cast<std::size_t>(InputBox::DesignSpeed)];
    content.configuration = source.configuration;
    content.pavement = source.pavement;
    content.barrierTypeSelected = source.barrierTypeSelected;
    content.resultText = source.resultText;
    // A reading note is kept only while its box still holds the very text it was made about; once
    // that text is edited the note no longer applies and the box prints no value read.
    for (const ReadingNote& note : source.notes) {
        const auto box = static_cast<std::size_t>(note.box);
        if (source.texts[box] == QString::fromStdString(note.text))
            content.readAs[box] = QString::fromStdString(note.valueRead);
    }
    // Every range note other than the total offset's marks the design speed as beyond the tables;
    // of several total-offset notes, the last one's value is printed.
    for (const RangeNote& note : source.rangeNotes) {
        if (note.quantity == RangeNote::Quantity::TotalOffset)
            content.totalOffsetBeyondTables = QString::fromStdString(note.value);
        else
            content.designSpeedBeyondTables = true;
    }
    content.figure = ReportFigure(source.configuration, source.shownFigure);
    return content;
}

ReportSource ReportSourceOf(const CalculationInputs& inputs, const CalculationFindings& findings,
                            const QString& projectNumber)
{
    ReportSource source;
    source.projectNumber = projectNumber;
    // Filled in InputBox order, so texts[k] is the box whose value is k, as BuildReportContent
    // indexes it.
    for (std::size_t k = 0; k < InputBoxCount; ++k)
        source.texts[k] = QString::fromStdString(inputs.text(static_cast<InputBox>(k)));
    source.configuration = inputs.configuration;
    source.pavement = inputs.pavement;
    source.barrierTypeSelected = inputs.barrierTypeSelected;
    source.resultText = QString::fromStdString(std::string(findings.shownResultText()));
    source.shownFigure = findings.shownFigure();
    source.notes = findings.notes;
    source.rangeNotes = findings.rangeNotes;
    return source;
}
