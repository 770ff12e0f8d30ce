#include "web/OutcomeJson.h"

#include "web/JsonText.h"

#include <array>

namespace
{

std::string ActionJson(const CalculationAction& action)
{
    switch (action.kind) {
    case CalculationAction::Kind::ShowFigure:
        return R"({"kind":"figure","figure":)" + JsonString(FigureName(action.figure)) + '}';
    case CalculationAction::Kind::HideAllFigures:
        return R"({"kind":"hide-figures"})";
    case CalculationAction::Kind::SetResultText:
        return R"({"kind":"result","text":)" + JsonString(action.text) + '}';
    case CalculationAction::Kind::Message:
        return R"({"kind":"message","text":)" + JsonString(action.text) + '}';
    case CalculationAction::Kind::Note:
        return R"({"kind":"note","text":)" + JsonString(action.text) + '}';
    case CalculationAction::Kind::ShowOutputWindow:
        return R"({"kind":"show"})";
    }
    return {};
}

}  // namespace

std::string OutcomeJson(const CalculationOutcome& outcome)
{
    const CalculationFindings& findings = outcome.findings;
    std::string json = R"({"actions":[)";
    for (std::size_t i = 0; i < outcome.actions.size(); ++i)
        json += (i == 0 ? "" : ",") + ActionJson(outcome.actions[i]);
    json += R"(],"notes":[)";
    std::string separator;
    for (const ReadingNote& note : findings.notes) {
        json += separator + JsonString(NoteText(note));
        separator = ",";
    }
    for (const RangeNote& note : findings.rangeNotes) {
        json += separator + JsonString(RangeNoteText(note));
        separator = ",";
    }
    // What each box was read as where its text was not read whole, for the report.
    std::array<std::string, InputBoxCount> readAs;
    for (const ReadingNote& note : findings.notes)
        readAs[static_cast<std::size_t>(note.box)] = note.valueRead;
    json += R"(],"readAs":[)";
    for (std::size_t i = 0; i < readAs.size(); ++i)
        json += (i == 0 ? "" : ",") + JsonString(readAs[i]);
    const auto figure = findings.shownFigure();
    json += R"(],"resultText":)" + JsonString(findings.shownResultText());
    json += R"(,"computed":)" + std::string(findings.deflectionShown() ? "true" : "false");
    json += R"(,"boxToCorrect":)" +
            (findings.boxToCorrect ? std::to_string(static_cast<int>(*findings.boxToCorrect)) : std::string("null"));
    json += R"(,"figure":)" + (figure ? JsonString(FigureName(*figure)) : std::string("null"));
    return json + '}';
}
