/*
 * Replays an outcome's actions in order onto a summary that starts empty. A later ShowFigure or
 * SetResultText replaces an earlier one, HideAllFigures clears the figure, and each Message is
 * appended. Notes, showing the window and ending the program leave the summary unchanged.
 */
#include "batch/OutcomeSummary.h"

OutcomeSummary SummarizeOutcome(const CalculationOutcome& outcome)
{
    OutcomeSummary summary;
    for (const CalculationAction& action : outcome.actions) {
        switch (action.kind) {
        case CalculationAction::Kind::ShowFigure:
            summary.figure = action.figure;
            break;
        case CalculationAction::Kind::HideAllFigures:
            summary.figure.reset();
            break;
        case CalculationAction::Kind::SetResultText:
            summary.resultText = action.text;
            break;
        case CalculationAction::Kind::Message:
            summary.messages.push_back(action.text);
            break;
        case CalculationAction::Kind::Note:
        case CalculationAction::Kind::ShowOutputWindow:
        case CalculationAction::Kind::EndProgram:
            break;
        }
    }
    return summary;
}
