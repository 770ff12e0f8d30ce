#include "batch/OutcomeText.h"

#include "calculation/CalculationMessages.h"

namespace
{

std::string ActionLine(const CalculationAction& action)
{
    switch (action.kind) {
    case CalculationAction::Kind::ShowFigure:
        return "figure " + std::string(FigureName(action.figure));
    case CalculationAction::Kind::HideAllFigures:
        return "hide-figures";
    case CalculationAction::Kind::SetResultText:
        return "result " + action.text;
    case CalculationAction::Kind::Message:
        return "message " + action.text;
    case CalculationAction::Kind::Note:
        return "note " + action.text;
    case CalculationAction::Kind::ShowOutputWindow:
        return "show";
    case CalculationAction::Kind::EndProgram:
        return "end";
    }
    return {};
}

}  // namespace

std::string OutcomeActionLines(const CalculationOutcome& outcome)
{
    std::string text;
    for (const CalculationAction& action : outcome.actions)
        text += ActionLine(action) + '\n';
    return text;
}

std::string OutcomePersonText(const CalculationFindings& findings)
{
    if (findings.stop)
        return "Message: " + std::string(StopMessage(*findings.stop)) +
               "\nThe calculation ends the program: no deflection.\n";
    std::string text;
    if (findings.tooManyLanes)
        text += "Message: " + std::string(TooManyLanesText) + '\n';
    const auto figure = findings.shownFigure();
    text += "Figure: " + (figure ? std::string(FigureName(*figure)) : std::string("none")) + '\n';
    return text + "Maximum deflection: " + std::string(findings.shownResultText()) + " in\n";
}
