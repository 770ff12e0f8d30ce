#include "batch/OutcomeText.h"

#include "batch/OutcomeSummary.h"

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

std::string OutcomePersonText(const CalculationOutcome& outcome)
{
    const OutcomeSummary summary = SummarizeOutcome(outcome);
    std::string text;
    for (const std::string& message : summary.messages)
        text += "Message: " + message + '\n';
    if (outcome.endsProgram())
        return text + "The calculation ends the program: no deflection.\n";
    text += "Figure: " + (summary.figure ? std::string(FigureName(*summary.figure)) : std::string("none")) + '\n';
    return text + "Maximum deflection: " + summary.resultText + " in\n";
}
