#include "BatchCsv.h"

#include "CalculateMaximumDeflection.h"
#include "CsvReader.h"
#include "CsvWriter.h"
#include "FloatText.h"
#include "OutcomeSummary.h"
#include "SelectionNames.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace
{

constexpr std::array<std::string_view, 8> InputColumns = {
    "site", "lanes", "width", "offset", "speed", "config", "pavement", "barrier",
};
constexpr std::array<std::string_view, 4> OutputColumns = {
    "total_offset", "deflection", "figure", "message",
};

std::string HeaderText()
{
    std::string text;
    for (const std::string_view name : InputColumns)
        text.append(name).push_back(',');
    text.pop_back();
    return text;
}

template <typename Value, std::size_t Count>
std::string Choices(const std::array<std::pair<std::string_view, Value>, Count>& names)
{
    std::string text;
    for (const auto& entry : names)
        text.append(entry.first).append(", ");
    return text + "or empty";
}

// The selections of a row, or why they are refused.
std::optional<BatchCsvError> ReadSelections(const std::vector<std::string>& f, std::size_t line,
                                            CalculationInputs& inputs)
{
    const auto configuration = SelectionNamed(ConfigurationNames, f[5]);
    if (!configuration)
        return BatchCsvError{line, "unknown config \"" + f[5] + "\" (expected " + Choices(ConfigurationNames) + ")"};
    const auto pavement = SelectionNamed(PavementNames, f[6]);
    if (!pavement)
        return BatchCsvError{line, "unknown pavement \"" + f[6] + "\" (expected " + Choices(PavementNames) + ")"};
    if (f[7] != "yes" && f[7] != "no")
        return BatchCsvError{line, "unknown barrier \"" + f[7] + "\" (expected yes or no)"};
    inputs.configuration = *configuration;
    inputs.pavement = *pavement;
    inputs.barrierTypeSelected = f[7] == "yes";
    return std::nullopt;
}

// The four output columns: what the output window would end up showing.
void WriteOutcomeColumns(CsvWriter& writer, const CalculationOutcome& outcome)
{
    const OutcomeSummary summary = SummarizeOutcome(outcome);
    writer.field(outcome.totalOffset ? FloatText(*outcome.totalOffset) : std::string());
    // An outcome that ends the program never publishes a deflection.
    writer.field(outcome.endsProgram() ? std::string_view() : std::string_view(summary.resultText));
    writer.field(summary.figure ? FigureName(*summary.figure) : std::string_view());
    // The notes first: a text not read whole explains what follows.
    std::string messages;
    for (const auto* list : {&summary.notes, &summary.messages}) {
        for (const std::string& message : *list)
            messages.append(messages.empty() ? "" : "; ").append(message);
    }
    writer.field(messages);
}

}  // namespace

// Rows are computed as they are read, into an output that is dropped as a
// whole if a later line is malformed.
BatchCsvResult BatchCsv(std::string_view input)
{
    CsvReader reader(input);
    std::vector<std::string> fields;
    if (!reader.next(fields) || !std::equal(fields.begin(), fields.end(), InputColumns.begin(), InputColumns.end())) {
        if (const CsvSyntaxError* error = reader.error())
            return BatchCsvError{error->line, error->message};
        return BatchCsvError{1, "the header row must be " + HeaderText()};
    }

    CsvWriter writer;
    for (const std::string_view name : InputColumns)
        writer.field(name);
    for (const std::string_view name : OutputColumns)
        writer.field(name);
    writer.endRecord();

    CalculationInputs inputs;
    while (reader.next(fields)) {
        const std::size_t line = reader.recordLine();
        if (fields.size() != InputColumns.size()) {
            return BatchCsvError{line, "expected " + std::to_string(InputColumns.size()) + " fields, found " +
                                           std::to_string(fields.size())};
        }
        if (auto error = ReadSelections(fields, line, inputs))
            return *std::move(error);
        inputs.laneCountText = fields[1];
        inputs.laneWidthText = fields[2];
        inputs.barrierOffsetText = fields[3];
        inputs.designSpeedText = fields[4];
        for (const std::string& field : fields)
            writer.field(field);
        WriteOutcomeColumns(writer, CalculateMaximumDeflection(inputs, "."));
        writer.endRecord();
    }
    if (const CsvSyntaxError* error = reader.error())
        return BatchCsvError{error->line, error->message};
    return writer.take();
}
