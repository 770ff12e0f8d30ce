#include "calculation/WindowScript.h"

#include "calculation/CalculationMessages.h"
#include "calculation/ResultText.h"

namespace
{

using Kind = CalculationAction::Kind;

CalculationAction Action(Kind kind, std::string text = {})
{
    return CalculationAction{kind, Figure::Pic1, std::move(text)};
}

}  // namespace

std::vector<CalculationAction> WindowScript(const CalculationFindings& findings, std::string_view decimalSeparator)
{
    std::vector<CalculationAction> actions;
    // One allocation for the longest script: six notes, then figure, result,
    // message, hide, result, show.
    actions.reserve(findings.notes.size() + findings.rangeNotes.size() + 6);
    for (const ReadingNote& note : findings.notes)
        actions.push_back(Action(Kind::Note, NoteText(note, decimalSeparator)));
    for (const RangeNote& note : findings.rangeNotes)
        actions.push_back(Action(Kind::Note, RangeNoteText(note, decimalSeparator)));
    if (findings.figure)
        actions.push_back(CalculationAction{Kind::ShowFigure, *findings.figure, {}});
    // A stopped calculation adds nothing but why: the user corrects the
    // inputs, which keep what was typed, and calculates again.
    if (findings.stop) {
        actions.push_back(Action(Kind::Message, std::string(StopMessage(*findings.stop))));
        return actions;
    }
    if (findings.notComputed()) {
        actions.push_back(Action(Kind::Message, std::string(NotComputedText(findings))));
        actions.push_back(Action(Kind::SetResultText));
        return actions;
    }
    actions.push_back(Action(Kind::SetResultText, ResultText(*findings.deflection, decimalSeparator)));
    if (findings.tooManyLanes) {
        actions.push_back(Action(Kind::Message, std::string(TooManyLanesText)));
        actions.push_back(Action(Kind::HideAllFigures));
        actions.push_back(Action(Kind::SetResultText));
    }
    actions.push_back(Action(Kind::ShowOutputWindow));
    return actions;
}
