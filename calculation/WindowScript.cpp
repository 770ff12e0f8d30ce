#include "calculation/WindowScript.h"

#include "calculation/CalculationMessages.h"

namespace
{

using Kind = CalculationAction::Kind;

CalculationAction Action(Kind kind, std::string text = {})
{
    return CalculationAction{kind, Figure::Pic1, std::move(text)};
}

}  // namespace

std::vector<CalculationAction> WindowScript(const CalculationFindings& findings)
{
    std::vector<CalculationAction> actions;
    // One allocation for the longest script: four notes, then figure, result,
    // message, hide, result, show.
    actions.reserve(findings.notes.size() + 6);
    for (const ReadingNote& note : findings.notes)
        actions.push_back(Action(Kind::Note, NoteText(note)));
    if (findings.figure)
        actions.push_back(CalculationAction{Kind::ShowFigure, *findings.figure, {}});
    if (findings.stop) {
        actions.push_back(Action(Kind::Message, std::string(StopMessage(*findings.stop))));
        actions.push_back(Action(Kind::EndProgram));
        return actions;
    }
    actions.push_back(Action(Kind::SetResultText, findings.deflection ? findings.resultText : std::string("0")));
    if (findings.tooManyLanes) {
        actions.push_back(Action(Kind::Message, std::string(TooManyLanesText)));
        actions.push_back(Action(Kind::HideAllFigures));
        actions.push_back(Action(Kind::SetResultText, "0"));
    }
    actions.push_back(Action(Kind::ShowOutputWindow));
    return actions;
}
