/*
 * Writes a calculation's outcome as text in two ways: one line per action in order, and a short
 * figure-and-deflection text for a person, whose number ResultText formats.
 */
#include "batch/OutcomeText.h"

#include "calculation/CalculationMessages.h"
#include "calculation/ResultText.h"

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
        // An empty text clears the result box.
        return action.text.empty() ? "result" : "result " + action.text;
    case CalculationAction::Kind::Message:
        return "message " + action.text;
    case CalculationAction::Kind::Note:
        return "note " + action.text;
    case CalculationAction::Kind::ShowOutputWindow:
        return "show";
    }
    // Reached for EndProgram, which has no case above; OutcomeActionLines then writes an empty
    // line for it.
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

std::string OutcomePersonText(const CalculationFindings& findings, std::string_view decimalSeparator)
{
    // A row whose deflection is not shown gives no text at all, not a figure line on its own.
    if (!findings.deflectionShown())
        return {};
    // A deflection can be shown without a figure; the figure line then reads "none".
    const auto figure = findings.shownFigure();
    return "Figure: " + (figure ? std::string(FigureName(*figure)) : std::string("none")) +
           "\nMaximum deflection: " + ResultText(*findings.deflection, decimalSeparator) + " in\n";
}
