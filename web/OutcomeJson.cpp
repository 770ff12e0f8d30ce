/*
 * Turns one calculation's outcome into the JSON the page reads after each calculation.
 * AppendAction writes the actions in order. Then come the reading and range notes as one list and
 * the per-box read-as texts. Last are the fields taken from the findings: result text, whether a
 * deflection is shown, the box to correct and the figure. Everything is appended to a single
 * reserved string.
 */
#include "web/OutcomeJson.h"

#include "calculation/ResultText.h"
#include "web/JsonText.h"

#include <array>

namespace
{

void AppendAction(std::string& json, const CalculationAction& action)
{
    // Each case opens its object and writes its own fields; the shared closing brace follows the
    // switch.
    switch (action.kind) {
    case CalculationAction::Kind::ShowFigure:
        json += R"({"kind":"figure","figure":)";
        AppendJsonString(json, FigureName(action.figure));
        break;
    case CalculationAction::Kind::HideAllFigures:
        json += R"({"kind":"hide-figures")";
        break;
    case CalculationAction::Kind::SetResultText:
        json += R"({"kind":"result","text":)";
        AppendJsonString(json, action.text);
        break;
    case CalculationAction::Kind::Message:
        json += R"({"kind":"message","text":)";
        AppendJsonString(json, action.text);
        break;
    case CalculationAction::Kind::Note:
        json += R"({"kind":"note","text":)";
        AppendJsonString(json, action.text);
        break;
    case CalculationAction::Kind::ShowOutputWindow:
        json += R"({"kind":"show")";
        break;
    }
    json += '}';
}

}  // namespace

// Appended piece by piece to one text made room for once: built with a
// temporary text for each piece, the outcome cost the page six times the
// calculation.
std::string OutcomeJson(const CalculationOutcome& outcome, std::string_view decimalSeparator)
{
    const CalculationFindings& findings = outcome.findings;
    std::string json;
    json.reserve(512);
    json += R"({"actions":)";
    AppendJsonList(json, outcome.actions, AppendAction);
    json += R"(,"notes":[)";
    // One flag shared by both loops, so the reading notes and the range notes form a single list
    // with commas only between items.
    bool first = true;
    const auto note = [&](const std::string& text) {
        if (!first)
            json += ',';
        first = false;
        AppendJsonString(json, text);
    };
    for (const ReadingNote& reading : findings.notes)
        note(NoteText(reading, decimalSeparator));
    for (const RangeNote& range : findings.rangeNotes)
        note(RangeNoteText(range, decimalSeparator));
    // What each box was read as where its text was not read whole, for the report.
    std::array<std::string, InputBoxCount> readAs;
    // Boxes with no reading note keep an empty text; if one box had two notes, the later note's
    // value wins.
    for (const ReadingNote& reading : findings.notes)
        readAs[static_cast<std::size_t>(reading.box)] = SevenDigitText(reading.valueRead, decimalSeparator);
    json += R"(],"notesText":)";
    AppendJsonString(json, NotesText(findings.notes, findings.rangeNotes, decimalSeparator));
    json += R"(,"readAs":)";
    AppendJsonList(json, readAs, AppendJsonString);
    json += R"(,"resultText":)";
    const std::optional<float> deflection = findings.shownDeflection();
    // An empty string rather than null when no deflection is shown.
    AppendJsonString(json, deflection ? ResultText(*deflection, decimalSeparator) : std::string());
    json += R"(,"computed":)";
    json += findings.deflectionShown() ? "true" : "false";
    json += R"(,"boxToCorrect":)";
    // The box is written as its enum's integer value.
    json += findings.boxToCorrect ? std::to_string(static_cast<int>(*findings.boxToCorrect)) : std::string("null");
    json += R"(,"figure":)";
    if (const auto figure = findings.shownFigure())
        AppendJsonString(json, FigureName(*figure));
    else
        json += "null";
    json += '}';
    return json;
}
