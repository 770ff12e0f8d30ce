#include "batch/OutcomeColumns.h"

#include "batch/FloatText.h"
#include "calculation/CalculationMessages.h"

namespace
{

// Why a row that went through has no deflection; empty when it has one.
std::string_view MissingSelection(const CalculationFindings& findings)
{
    if (findings.pavementMissing && findings.barrierTypeMissing)
        return "Not computed: no pavement type selected and barrier type not selected";
    if (findings.pavementMissing)
        return "Not computed: no pavement type selected";
    if (findings.barrierTypeMissing)
        return "Not computed: barrier type not selected";
    return {};
}

// What stopped a calculation, said for a batch: the row was not computed and
// the next one follows.
std::string ForBatch(CalculationStop stop, std::string_view endingNote)
{
    std::string text(StopReason(stop));
    if (text.back() != '.')
        text += '.';
    text += " The row was not computed; the batch goes on.";
    if (!endingNote.empty())
        text.append(" ").append(endingNote);
    return text;
}

void Append(std::string& messages, std::string_view message)
{
    if (message.empty())
        return;
    if (!messages.empty())
        messages += "; ";
    messages += message;
}

}  // namespace

OutcomeColumns ColumnsOfOutcome(const CalculationFindings& findings, std::string_view endingNote)
{
    OutcomeColumns columns;
    if (findings.totalOffset)
        columns.totalOffset = FloatText(*findings.totalOffset);
    if (const auto figure = findings.shownFigure())
        columns.figure = FigureName(*figure);
    // The notes come first: a text not read whole explains what follows.
    for (const ReadingNote& note : findings.notes)
        Append(columns.message, NoteText(note));
    if (findings.stop) {
        Append(columns.message, ForBatch(*findings.stop, endingNote));
        return columns;
    }
    const std::string_view missing = MissingSelection(findings);
    Append(columns.message, missing);
    if (findings.tooManyLanes)
        Append(columns.message, TooManyLanesText);
    if (missing.empty())
        columns.deflection = findings.shownResultText();
    return columns;
}
