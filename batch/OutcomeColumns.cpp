#include "batch/OutcomeColumns.h"

#include "batch/FloatText.h"

#include <utility>

namespace
{

// Why a row that went through has no deflection; empty when it has one.
std::string_view MissingSelection(const CalculationInputs& inputs)
{
    const bool pavement = inputs.pavement != Pavement::None;
    if (!pavement && !inputs.barrierTypeSelected)
        return "Not computed: no pavement type selected and barrier type not selected";
    if (!pavement)
        return "Not computed: no pavement type selected";
    if (!inputs.barrierTypeSelected)
        return "Not computed: barrier type not selected";
    return {};
}

// A message after which the window ends the program, said for a batch: the
// row was not computed and the next one follows.
std::string ForBatch(std::string_view message, std::string_view endingNote)
{
    constexpr std::string_view WindowEnding = " The program will end.";
    if (message.ends_with(WindowEnding))
        message.remove_suffix(WindowEnding.size());
    std::string text(message);
    if (!text.empty() && text.back() != '.')
        text += '.';
    text += " The row was not computed; the batch goes on.";
    if (!endingNote.empty())
        text.append(" ").append(endingNote);
    return text;
}

void Append(std::string& messages, std::string_view message)
{
    if (!messages.empty())
        messages += "; ";
    messages += message;
}

}  // namespace

// One pass over the actions, as the output window carries them out.
OutcomeColumns ColumnsOfOutcome(const CalculationInputs& inputs, const CalculationOutcome& outcome,
                                std::string_view endingNote)
{
    using Kind = CalculationAction::Kind;
    OutcomeColumns columns;
    if (outcome.totalOffset)
        columns.totalOffset = FloatText(*outcome.totalOffset);
    const bool ends = outcome.endsProgram();
    const std::string_view missing = ends ? std::string_view() : MissingSelection(inputs);
    bool missingTold = missing.empty();
    std::string_view result;
    const std::vector<CalculationAction>& actions = outcome.actions;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const CalculationAction& action = actions[i];
        switch (action.kind) {
        case Kind::ShowFigure:
            columns.figure = FigureName(action.figure);
            break;
        case Kind::HideAllFigures:
            columns.figure = {};
            break;
        case Kind::SetResultText:
            result = action.text;
            break;
        case Kind::Note:  // the notes open the list: a text not read whole explains what follows
            Append(columns.message, action.text);
            break;
        case Kind::Message:
            // Why there is no deflection comes before what follows the result.
            if (!std::exchange(missingTold, true))
                Append(columns.message, missing);
            if (ends && i + 2 == actions.size())
                Append(columns.message, ForBatch(action.text, endingNote));
            else
                Append(columns.message, action.text);
            break;
        case Kind::ShowOutputWindow:
        case Kind::EndProgram:
            break;
        }
    }
    if (!missingTold)
        Append(columns.message, missing);
    // An outcome that ends the program never publishes a deflection.
    if (!ends && missing.empty())
        columns.deflection = result;
    return columns;
}
