#include "batch/BatchCsv.h"

#include "batch/BatchColumns.h"
#include "batch/ClearSpaceColumns.h"
#include "batch/CsvReader.h"
#include "batch/CsvWriter.h"
#include "batch/DecimalEvidence.h"
#include "batch/OutcomeColumns.h"
#include "batch/RowBlock.h"
#include "batch/SelectionSpellings.h"
#include "calculation/CalculateMaximumDeflection.h"
#include "calculation/ClearSpace.h"
#include "calculation/EscapedText.h"
#include "calculation/SiteDesignAids.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace
{

using Input = BatchColumns::Input;

constexpr std::string_view NoReportPage = "It has no page in the report.";

// The selections of a row into inputs, or why they are refused.
Result<void, BatchCsvError> ReadSelections(const std::vector<std::string_view>& fields, const BatchColumns& columns,
                                           std::size_t line, CalculationInputs& inputs)
{
    const auto field = [&](Input column) { return fields[columns.position(column)]; };
    const auto unknown = [&](Input column, std::string_view what, const std::string& expected) {
        return Failure{BatchCsvError{line, columns.label(columns.position(column)),
                                     "unknown " + std::string(what) + " \"" + EscapeControlCharacters(field(column)) +
                                         "\" (expected " + expected + ")"}};
    };
    const Configuration* configuration = OptionSpelled(field(Input::Config), ConfigurationNames, ConfigurationCaptions);
    if (configuration == nullptr)
        return unknown(Input::Config, "config", ExpectedConfigurationSpellings());
    const Pavement* pavement = OptionSpelled(field(Input::Pavement), PavementNames);
    if (pavement == nullptr)
        return unknown(Input::Pavement, "pavement", ExpectedPavementSpellings());
    const bool* barrier = ValueSpelled(field(Input::Barrier), BarrierSpellings, SpreadsheetBooleans);
    if (barrier == nullptr)
        return unknown(Input::Barrier, "barrier", ExpectedBarrierSpellings());
    inputs.configuration = *configuration;
    inputs.pavement = *pavement;
    inputs.barrierTypeSelected = *barrier;
    return {};
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A number field's text made of another length: out of line, so that a field
// of the same length as the row before saves no registers for it.
[[gnu::noinline]] void Resize(std::string& text, std::size_t size)
{
    text.resize(size);
}

// The mark of a number field holding a comma, copied into text (already of
// its length): a decimal comma (one comma between digits, and no point)
// becomes a point in the text. Apart, and kept out of line, as few fields
// have a comma: inlined, it made every field's call save registers.
[[gnu::noinline]] DecimalMark CommaMark(std::string_view field, std::string& text)
{
    field.copy(text.data(), field.size());
    const std::size_t comma = field.find(',');
    if (field.find(',', comma + 1) != std::string_view::npos || field.find('.') != std::string_view::npos ||
        comma == 0 || comma + 1 == field.size() || !IsDigit(field[comma - 1]) || !IsDigit(field[comma + 1]))
        return DecimalMark::None;
    text[comma] = '.';
    return DecimalMark::Comma;
}

// A number field as the calculation is to read it, into text, and its decimal
// mark: a decimal comma becomes a point (see CommaMark). Any other field goes
// as it stands, to be read as the window reads it; it has a decimal point
// where a point comes before a digit and no comma stands anywhere.
DecimalMark ReadNumberField(std::string_view field, std::string& text)
{
    // Copied into the text's own storage byte by byte as it is looked at:
    // numbers are a few bytes, for which an assign's call to memcpy cost
    // more. A column's numbers mostly keep their length.
    if (text.size() != field.size())
        Resize(text, field.size());
    char* const out = text.data();
    bool point = false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == ',')
            return CommaMark(field, text);
        out[i] = c;
        point |= c == '.' && i + 1 < field.size() && IsDigit(field[i + 1]);
    }
    return point ? DecimalMark::Point : DecimalMark::None;
}

// A row to pass over as a blank line: every field empty or blank. Its first
// field mostly starts with text, which settles it, looked at first where the
// call is inlined; the whole search is not.
bool AllEmpty(const std::vector<std::string_view>& fields)
{
    if (!fields.empty() && !fields[0].empty() && !IsBlank(fields[0][0]))
        return false;
    return std::all_of(fields.begin(), fields.end(),
                       [](std::string_view field) { return std::all_of(field.begin(), field.end(), IsBlank); });
}

// The error of the reader, naming the column where it can.
BatchCsvError SyntaxError(const CsvSyntaxError& error, const BatchColumns* columns)
{
    const std::size_t position = error.field - 1;
    return {error.line, columns != nullptr ? columns->label(position) : std::to_string(error.field), error.message};
}

// The clear space behind the barrier of a row, if it gives one: empty means
// none; otherwise a number of inches, 0 or more, with a decimal point or
// comma, which goes into the evidence.
Result<std::optional<double>, BatchCsvError> ReadSpaceBehind(std::string_view field, const BatchColumns& columns,
                                                             std::size_t line, DecimalEvidence& evidence)
{
    field = WithoutSurroundingBlanks(field);
    if (field.empty())
        return std::optional<double>();
    std::string text;
    const std::size_t position = columns.position(Input::SpaceBehind);
    const DecimalMark mark = ReadNumberField(field, text);
    const std::optional<double> space = ClearSpaceFromText(text);
    if (!space) {
        return Failure{BatchCsvError{line, columns.label(position),
                                     "unknown space_behind \"" + EscapeControlCharacters(field) +
                                         "\" (expected a number of inches, 0 or more, or empty)"}};
    }
    evidence.numberField(mark, field, line, position);
    return space;
}

void WriteClearSpace(const RowBlock::Row& row, CsvWriter& writer, std::string message)
{
    const CalculationFindings& findings = row.findings;
    if (!row.spaceBehind || !findings.deflectionShown()) {
        writer.field(message);
        for (int column = 0; column < 4; ++column)
            writer.field({});
        return;
    }
    const ClearSpaceColumns columns = ColumnsOfClearSpace(SiteClearSpace(row.inputs, findings, *row.spaceBehind));
    if (!columns.note.empty())
        message.append(message.empty() ? "" : "; ").append(columns.note);
    writer.field(message);
    writer.fields(columns.fits);
    writer.number({BatchNumber::Form::Margin, columns.spare});
    for (const std::optional<double>& largest : {columns.maxSpeed, columns.maxOffset}) {
        if (largest)
            writer.number({BatchNumber::Form::SevenDigits, *largest});
        else
            writer.field({});
    }
}

// What the Calculate action finds for a row (the windows' script of it is not
// needed), built where the row keeps it: moved in from the value returned, and
// that value then dropped, it cost as much as reading a field.
void FindInPlace(RowBlock::Row& row)
{
    std::destroy_at(&row.findings);
    try {
        ::new (static_cast<void*>(&row.findings)) CalculationFindings(FindMaximumDeflection(row.inputs));
    } catch (...) {
        // Whole again, for the row's own end.
        ::new (static_cast<void*>(&row.findings)) CalculationFindings();
        throw;
    }
}

// Computes the rows of a block, then writes each with its outcome's columns
// (and the clear space's, where the file has them) and hands it on for its
// report page.
void WriteBlock(RowBlock& block, CsvWriter& writer, const BatchReportPages& reportPages, bool clearSpace)
{
    for (std::size_t r = 0; r < block.size(); ++r)
        FindInPlace(block[r]);
    for (std::size_t r = 0; r < block.size(); ++r) {
        const RowBlock::Row& row = block[r];
        const bool paged = reportPages && row.findings.deflectionShown();
        if (paged)
            reportPages(BatchReportRow{row.projectNumber, row.inputs, row.findings, row.spaceBehind});
        block.writeFields(r, writer);
        OutcomeColumns computed =
            ColumnsOfOutcome(row.findings, reportPages && !paged ? NoReportPage : std::string_view());
        const auto number = [&writer](BatchNumber::Form form, std::optional<float> value) {
            if (value)
                writer.number({form, *value});
            else
                writer.field({});
        };
        number(BatchNumber::Form::Shortest, computed.totalOffset);
        number(BatchNumber::Form::Result, computed.deflection);
        // Figure names: never a byte that needs quotes.
        writer.fields(computed.figure);
        if (clearSpace)
            WriteClearSpace(row, writer, std::move(computed.message));
        else
            writer.field(computed.message);
        writer.endRecord();
    }
    block.clear();
}

}  // namespace

// Rows are read, computed and written a block at a time (RowBlock); a CSV
// reader and writer with bounded buffers keep memory small however long the
// file.
Result<BatchDialect, BatchCsvError> BatchCsv(std::istream& input, std::ostream& output, const BatchDecimal& decimal,
                                             const BatchReportPages& reportPages)
{
    CsvReader reader(input);
    std::vector<std::string_view> fields;
    bool read = false;
    while ((read = reader.next(fields)) && AllEmpty(fields)) {
    }
    if (!read) {
        if (const CsvSyntaxError* error = reader.error())
            return Failure{SyntaxError(*error, nullptr)};
        return Failure{BatchCsvError{1, {}, "no header row; the file is empty"}};
    }
    auto header = BatchColumns::FromHeader(fields, reader.recordLine());
    if (!header)
        return Failure{std::move(header.error())};
    const BatchColumns& columns = header.value();

    BatchDialect dialect;
    dialect.encoding = reader.encoding();
    dialect.byteOrderMark = reader.byteOrderMark();
    dialect.delimiter = reader.delimiter();
    const bool clearSpace = columns.has(Input::SpaceBehind);
    // The numbers' decimal separator is known only once the whole file has
    // been read: until then they are held as values.
    CsvWriter writer(output, dialect.delimiter, reader.crlf() ? "\r\n" : "\n", CsvWriter::Numbers::Held);
    for (const std::string_view name : fields)
        writer.field(name);
    for (const std::string_view name : OutputColumnNames(clearSpace))
        writer.field(name);
    writer.endRecord();

    DecimalEvidence evidence;
    RowBlock block;
    const auto numberField = [&](Input column, std::string& text, std::size_t line) {
        const std::size_t position = columns.position(column);
        evidence.numberField(ReadNumberField(fields[position], text), fields[position], line, position);
    };
    while (reader.next(fields)) {
        if (AllEmpty(fields))
            continue;
        const std::size_t line = reader.recordLine();
        if (fields.size() != columns.count()) {
            // Name the first field missing, or the first too many.
            return Failure{BatchCsvError{line, columns.label(std::min(fields.size(), columns.count())),
                                         "the row has " + std::to_string(fields.size()) + " fields, the header " +
                                             std::to_string(columns.count())}};
        }
        RowBlock::Row& row = block.add(reader, fields);
        if (reportPages) {
            // The project column where the row fills it, else the site.
            std::string_view project;
            if (columns.has(Input::Project))
                project = WithoutSurroundingBlanks(fields[columns.position(Input::Project)]);
            row.projectNumber.assign(project.empty() ? fields[columns.position(Input::Site)] : project);
        }
        CalculationInputs& inputs = row.inputs;
        if (auto selections = ReadSelections(fields, columns, line, inputs); !selections)
            return Failure{std::move(selections.error())};
        evidence.barrier(fields[columns.position(Input::Barrier)]);
        numberField(Input::Lanes, inputs.laneCountText, line);
        numberField(Input::Width, inputs.laneWidthText, line);
        numberField(Input::Offset, inputs.barrierOffsetText, line);
        numberField(Input::Speed, inputs.designSpeedText, line);
        if (clearSpace) {
            auto space = ReadSpaceBehind(fields[columns.position(Input::SpaceBehind)], columns, line, evidence);
            if (!space)
                return Failure{std::move(space.error())};
            row.spaceBehind = space.value();
        }
        if (block.full())
            WriteBlock(block, writer, reportPages, clearSpace);
    }
    if (const CsvSyntaxError* error = reader.error())
        return Failure{SyntaxError(*error, &columns)};
    WriteBlock(block, writer, reportPages, clearSpace);
    writer.flush();

    dialect.decimalSeparator = decimal.chosen.value_or(evidence.separator(dialect.delimiter, decimal.locale));
    if (const auto conflict = evidence.conflict(); conflict && !decimal.chosen) {
        dialect.decimalNote = BatchCsvErrorText(
            {conflict->line, columns.label(conflict->position),
             '"' + EscapeControlCharacters(conflict->field) +
                 "\" has a decimal comma, but other numbers of the file have a decimal point; the numbers written "
                 "have the point"});
    }
    return dialect;
}
