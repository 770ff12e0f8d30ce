/*
 * Turns a CSV of sites into a CSV of results. ReadCsv splits the text, and the first record must
 * equal the eight input column names exactly. Each further row has its field count checked, is
 * mapped to CalculationInputs, and is calculated with a point as the separator. Each output row
 * repeats the row's input fields and appends the four output columns, so the output header is the
 * input header followed by the output names. The first bad record ends the run with a
 * BatchCsvError naming its line, and no output text is returned.
 */
#include "BatchCsv.h"

#include "CalculateMaximumDeflection.h"
#include "CsvLine.h"
#include "CsvReader.h"
#include "FloatText.h"
#include "OutcomeSummary.h"
#include "SelectionNames.h"

#include <array>
#include <optional>
#include <vector>

namespace
{

// InputsOfRow reads fields by these positions: config at 5, pavement at 6 and barrier at 7.
constexpr std::array<std::string_view, 8> InputColumns = {
    "site", "lanes", "width", "offset", "speed", "config", "pavement", "barrier",
};
constexpr std::array<std::string_view, 4> OutputColumns = {
    "total_offset", "deflection", "figure", "message",
};

// Builds the header text for the error message by adding a comma after each name, then popping the
// comma after the last one.
std::string HeaderText()
{
    std::string text;
    for (const std::string_view name : InputColumns)
        text.append(name).push_back(',');
    text.pop_back();
    return text;
}

// An empty name selects Value::None, so Value must have a None member; a name not in the table
// gives nullopt. Matching is exact and case sensitive.
template <typename Value, std::size_t Count>
std::optional<Value> Selection(const std::array<std::pair<std::string_view, Value>, Count>& names,
                               std::string_view name)
{
    if (name.empty())
        return Value::None;
    for (const auto& [candidate, value] : names) {
        if (candidate == name)
            return value;
    }
    return std::nullopt;
}

// Lists a table's names for an error message; for example, names a and b give "a, b, or empty".
template <typename Value, std::size_t Count>
std::string Choices(const std::array<std::pair<std::string_view, Value>, Count>& names)
{
    std::string text;
    for (const auto& entry : names)
        text.append(entry.first).append(", ");
    return text + "or empty";
}

// Needs at least eight fields, which BatchCsv checks before calling. Only the two selections and
// the barrier are checked here; lanes, width, offset and speed pass as text to the calculation.
// Barrier must be exactly yes or no.
std::variant<CalculationInputs, BatchCsvError> InputsOfRow(const CsvRecord& row)
{
    const std::vector<std::string>& f = row.fields;
    const auto configuration = Selection(ConfigurationNames, f[5]);
    if (!configuration)
        return BatchCsvError{row.line, "unknown config \"" + f[5] + "\" (expected " + Choices(ConfigurationNames) + ")"};
    const auto pavement = Selection(PavementNames, f[6]);
    if (!pavement)
        return BatchCsvError{row.line, "unknown pavement \"" + f[6] + "\" (expected " + Choices(PavementNames) + ")"};
    if (f[7] != "yes" && f[7] != "no")
        return BatchCsvError{row.line, "unknown barrier \"" + f[7] + "\" (expected yes or no)"};
    return CalculationInputs{f[1], f[2], f[3], f[4], *configuration, *pavement, f[7] == "yes"};
}

// The four output columns: what the output window would end up showing.
std::vector<std::string> OutcomeColumns(const CalculationOutcome& outcome)
{
    const OutcomeSummary summary = SummarizeOutcome(outcome);
    std::string messages;
    // Joins the messages with "; ", so m1 and m2 give "m1; m2", and no messages give an empty
    // field.
    for (const std::string& message : summary.messages)
        messages += (messages.empty() ? "" : "; ") + message;
    // Each missing value becomes an empty field, so every row keeps four output columns.
    return {
        outcome.totalOffset ? FloatText(*outcome.totalOffset) : std::string(),
        // An outcome that ends the program never publishes a deflection.
        outcome.endsProgram() ? std::string() : summary.resultText,
        summary.figure ? std::string(FigureName(*summary.figure)) : std::string(),
        messages,
    };
}

}  // namespace

BatchCsvResult BatchCsv(std::string_view input)
{
    auto parsed = ReadCsv(input);
    // A syntax error keeps the scanner's line and message.
    if (const auto* syntaxError = std::get_if<CsvSyntaxError>(&parsed))
        return BatchCsvError{syntaxError->line, syntaxError->message};
    const std::vector<CsvRecord>& records = std::get<std::vector<CsvRecord>>(parsed);

    const std::vector<std::string> header(InputColumns.begin(), InputColumns.end());
    if (records.empty() || records.front().fields != header)
        return BatchCsvError{1, "the header row must be " + HeaderText()};

    std::vector<std::string> outputHeader = header;
    outputHeader.insert(outputHeader.end(), OutputColumns.begin(), OutputColumns.end());
    std::string output = CsvLine(outputHeader);

    // Starts at 1 to skip the header.
    for (std::size_t i = 1; i < records.size(); ++i) {
        const CsvRecord& row = records[i];
        // The count is checked before InputsOfRow, which indexes fields 1 to 7 without bounds
        // checks.
        if (row.fields.size() != InputColumns.size()) {
            return BatchCsvError{row.line, "expected " + std::to_string(InputColumns.size()) + " fields, found " +
                                               std::to_string(row.fields.size())};
        }
        const auto inputs = InputsOfRow(row);
        if (const auto* rowError = std::get_if<BatchCsvError>(&inputs))
            return *rowError;
        // The row's own fields are echoed unchanged, and the results follow them; the calculation
        // is always given "." as the separator, whatever the locale.
        std::vector<std::string> fields = row.fields;
        const std::vector<std::string> results =
            OutcomeColumns(CalculateMaximumDeflection(std::get<CalculationInputs>(inputs), "."));
        fields.insert(fields.end(), results.begin(), results.end());
        output += CsvLine(fields);
    }
    return output;
}
