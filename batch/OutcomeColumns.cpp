#include "batch/OutcomeColumns.h"

#include "calculation/CalculationMessages.h"

namespace
{

// What stopped a calculation, said for a batch: the row was not computed and
// the next one follows.
std::string ForBatch(CalculationStop stop)
{
    std::string text(StopMessage(stop));
    if (text.back() != '.')
        text += '.';
    return text + " The row was not computed; the batch goes on.";
}

void Append(std::string& messages, std::string_view message)
{
    if (message.empty())
        return;
    if (!messages.empty())
        messages += "; ";
    messages += message;
}

// The last message, which said why there is no deflection, followed by note.
void EndWith(std::string& messages, std::string_view note)
{
    if (note.empty())
        return;
    if (messages.back() != '.' && messages.back() != '!')
        messages += '.';
    messages.append(" ").append(note);
}

}  // namespace

OutcomeColumns ColumnsOfOutcome(const CalculationFindings& findings, std::string_view endingNote)
{
    OutcomeColumns columns;
    columns.totalOffset = findings.totalOffset;
    // shownFigure()'s rule read in place: the optional it returns, built in
    // parts and read back whole, stalled every row.
    if (findings.figure && !findings.tooManyLanes)
        columns.figure = FigureName(*findings.figure);
    // The notes come first: a text not read whole explains what follows.
    for (const ReadingNote& note : findings.notes)
        Append(columns.message, NoteText(note, "."));
    for (const RangeNote& note : findings.rangeNotes)
        Append(columns.message, RangeNoteText(note, "."));
    columns.deflection = findings.shownDeflection();
    if (findings.deflectionShown())
        return columns;
    Append(columns.message, findings.stop ? ForBatch(*findings.stop) : std::string(NoDeflectionMessage(findings)));
    EndWith(columns.message, endingNote);
    return columns;
}
