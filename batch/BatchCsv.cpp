#include "batch/BatchCsv.h"

#include "batch/BatchColumns.h"
#include "batch/CellRefusal.h"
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
#include "calculation/NumberFromText.h"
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
constexpr std::string_view UndecidedNoReportPage =
    "It has no page in the report: a cell of it reads by the file's decimal mark, known only at the file's end.";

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
    const std::size_t comma = DecimalCommaAt(field);
    if (comma == std::string_view::npos)
        return DecimalMark::None;
    text[comma] = '.';
    return GroupedLikeThousands(field) ? DecimalMark::CommaGroup : DecimalMark::Comma;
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
    if (!point)
        return DecimalMark::None;
    // Most decimals are short, with fewer than three digits after the
    // point: no group.
    if (field.size() < 5 || field.size() - field.rfind('.') < 4)
        return DecimalMark::Point;
    return GroupedLikeThousands(field) ? DecimalMark::PointGroup : DecimalMark::Point;
}

// Notes a number cell's mark where the row must look at it again.
void MarkCell(RowBlock::MarkedCells& marked, std::size_t cell, DecimalMark mark)
{
    const auto bit = static_cast<std::uint8_t>(1U << cell);
    if (mark == DecimalMark::Comma || mark == DecimalMark::CommaGroup)
        marked.commas |= bit;
    if (mark == DecimalMark::CommaGroup)
        marked.commaGroups |= bit;
    if (mark == DecimalMark::PointGroup)
        marked.pointGroups |= bit;
}

// Every field empty or blank; out of line, as few rows need it.
[[gnu::noinline]] bool AllFieldsBlank(const std::vector<std::string_view>& fields)
{
    return std::all_of(fields.begin(), fields.end(),
                       [](std::string_view field) { return std::all_of(field.begin(), field.end(), IsBlank); });
}

// A row to pass over as a blank line: every field empty or blank. Its first
// field mostly starts with text, which settles it, looked at inline; the
// whole search is not.
inline bool AllEmpty(const std::vector<std::string_view>& fields)
{
    if (!fields.empty() && !fields[0].empty() && !IsBlank(fields[0][0]))
        return false;
    return AllFieldsBlank(fields);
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
                                                             std::size_t line, DecimalEvidence& evidence,
                                                             RowBlock::Row& row)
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
    if (mark == DecimalMark::CommaGroup || mark == DecimalMark::PointGroup) {
        MarkCell(row.marked, RowBlock::SpaceBehindCell, mark);
        row.spaceBehindText.assign(field);
    }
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
        // An empty cell would read as missing data.
        if (largest)
            writer.number({BatchNumber::Form::SevenDigits, *largest});
        else
            writer.fields("none");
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

// Rows not computed for their number cells: how many, and the first, for a
// note at the end of the batch.
struct RefusedRows
{
    std::size_t count = 0;
    std::size_t firstLine = 0;
    std::string first;

    void add(std::size_t line, const std::string& why)
    {
        if (count++ == 0) {
            firstLine = line;
            first = why;
        }
    }
};

// What writing a block needs of the whole batch.
struct BlockWriting
{
    const BatchColumns& columns;
    const BatchReportPages& reportPages;
    bool clearSpace;
    // The file's decimal mark where it is already known; rows whose cells
    // depend on it are otherwise written both ways.
    std::optional<char> separator;
    // Rows refused whatever the separator, and those refused only where it
    // turns out to be the point or the comma.
    RefusedRows& refused;
    RefusedRows& refusedIfPoint;
    RefusedRows& refusedIfComma;
};

constexpr std::array<Input, InputBoxCount> BoxColumns = {Input::Lanes, Input::Width, Input::Offset, Input::Speed};

// A box's cell as typed: a decimal comma was read as a point.
std::string TypedCell(const RowBlock::Row& row, std::size_t cell)
{
    std::string text = row.inputs.text(static_cast<InputBox>(cell));
    if ((row.marked.commas >> cell & 1U) != 0)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The row's inputs with its texts as typed, for its page to print them so;
// read with the decimal comma, they read as they were.
CalculationInputs TypedInputs(const RowBlock::Row& row)
{
    CalculationInputs typed = row.inputs;
    typed.laneCountText = TypedCell(row, 0);
    typed.laneWidthText = TypedCell(row, 1);
    typed.barrierOffsetText = TypedCell(row, 2);
    typed.designSpeedText = TypedCell(row, 3);
    typed.decimalMark = ',';
    return typed;
}

// Why the row is not computed from its number cells where the file's
// decimal separator is point, a cell after another; empty where it is.
std::string CellRefusals(const RowBlock::Row& row, const BatchColumns& columns, char point)
{
    std::string why;
    const auto add = [&why](const std::string& reason) { why.append(why.empty() ? "" : "; ").append(reason); };
    const std::uint8_t ambiguous = point == '.' ? row.marked.commaGroups : row.marked.pointGroups;
    for (std::size_t cell = 0; cell < InputBoxCount; ++cell) {
        const std::string label = columns.label(columns.position(BoxColumns[cell]));
        const auto note = std::find_if(row.findings.notes.begin(), row.findings.notes.end(),
                                       [cell](const ReadingNote& n) { return n.box == static_cast<InputBox>(cell); });
        if (note != row.findings.notes.end())
            add(CellRefusalText(label, TypedCell(row, cell), CellFault::NotReadWhole, note->valueRead, point));
        else if ((ambiguous >> cell & 1U) != 0)
            add(CellRefusalText(label, TypedCell(row, cell), CellFault::Ambiguous, 0, point));
    }
    if ((ambiguous >> RowBlock::SpaceBehindCell & 1U) != 0)
        add(CellRefusalText(columns.label(columns.position(Input::SpaceBehind)), row.spaceBehindText,
                            CellFault::Ambiguous, 0, point));
    return why;
}

// The outcome's columns of a computed row (and the clear space's, where the
// file has them); endingNote ends its message.
void WriteComputed(const RowBlock::Row& row, CsvWriter& writer, const BlockWriting& writing,
                   std::string_view endingNote)
{
    OutcomeColumns computed = ColumnsOfOutcome(row.findings, endingNote);
    if (row.findings.deflectionShown() && !endingNote.empty())
        computed.message.append(computed.message.empty() ? "" : " ").append(endingNote);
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
    if (writing.clearSpace)
        WriteClearSpace(row, writer, std::move(computed.message));
    else
        writer.field(computed.message);
}

// The outcome's columns of a row not computed from its cells: empty, but
// for the message saying why.
void WriteRefused(CsvWriter& writer, const BlockWriting& writing, const std::string& why)
{
    std::string message = "Not computed: " + why;
    if (writing.reportPages)
        message.append(". ").append(NoReportPage);
    for (int column = 0; column < 3; ++column)
        writer.field({});
    writer.field(message);
    for (int column = 0; writing.clearSpace && column < 4; ++column)
        writer.field({});
}

// A computed row's outcome, and its page.
void WriteComputedRow(const RowBlock::Row& row, CsvWriter& writer, const BlockWriting& writing)
{
    const BatchReportPages& reportPages = writing.reportPages;
    const bool paged = reportPages && row.findings.deflectionShown();
    if (paged && row.marked.commas == 0)
        reportPages(BatchReportRow{row.projectNumber, row.inputs, row.findings, row.spaceBehind});
    else if (paged)
        reportPages(BatchReportRow{row.projectNumber, TypedInputs(row), row.findings, row.spaceBehind});
    WriteComputed(row, writer, writing, reportPages && !paged ? NoReportPage : std::string_view());
}

// The outcome of a row with a cell not read whole, or one that reads by the
// file's decimal separator: out of line, as few rows have one.
[[gnu::noinline]] void WriteMarkedRow(const RowBlock::Row& row, CsvWriter& writer, const BlockWriting& writing)
{
    if (writing.separator || !row.marked.grouped()) {
        const std::string why = CellRefusals(row, writing.columns, writing.separator.value_or('.'));
        if (why.empty()) {
            WriteComputedRow(row, writer, writing);
        } else {
            WriteRefused(writer, writing, why);
            writing.refused.add(row.line, why);
        }
        return;
    }
    // Not known yet: written both ways. A page cannot wait for the end of the
    // file, so such a row has none.
    for (const char point : {'.', ','}) {
        writer.beginGuard(point);
        const std::string why = CellRefusals(row, writing.columns, point);
        if (why.empty()) {
            WriteComputed(row, writer, writing, writing.reportPages ? UndecidedNoReportPage : std::string_view());
        } else {
            WriteRefused(writer, writing, why);
            (point == '.' ? writing.refusedIfPoint : writing.refusedIfComma).add(row.line, why);
        }
        writer.endGuard();
    }
}

// Computes the rows of a block, then writes each with its outcome's columns
// and hands it on for its report page. A row with a cell not read whole is
// not computed; one whose cell reads one way or the other by the file's
// decimal separator, not known yet, is written both ways.
void WriteBlock(RowBlock& block, CsvWriter& writer, const BlockWriting& writing)
{
    for (std::size_t r = 0; r < block.size(); ++r)
        FindInPlace(block[r]);
    for (std::size_t r = 0; r < block.size(); ++r) {
        const RowBlock::Row& row = block[r];
        block.writeFields(r, writer);
        if (row.findings.notes.empty() && !row.marked.grouped())
            WriteComputedRow(row, writer, writing);
        else
            WriteMarkedRow(row, writer, writing);
        for (std::size_t field = 0; field < row.padding; ++field)
            writer.field({});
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
    // Kept, so that Excel opens the output with the same delimiter.
    if (reader.separatorLine()) {
        writer.fields(std::string("sep=") + dialect.delimiter);
        writer.endRecord();
    }
    for (const std::string_view name : fields)
        writer.field(name);
    for (const std::string_view name : OutputColumnNames(clearSpace))
        writer.field(name);
    writer.endRecord();

    DecimalEvidence evidence;
    RowBlock block;
    RefusedRows refused;
    RefusedRows refusedIfPoint;
    RefusedRows refusedIfComma;
    const auto writeBlock = [&] {
        // Once a decimal point is seen, the file's decimal mark is the point
        // (whatever separator the user chose for the numbers written).
        std::optional<char> separator;
        if (evidence.pointsSeen())
            separator = '.';
        WriteBlock(block, writer,
                   BlockWriting{columns, reportPages, clearSpace, separator, refused, refusedIfPoint, refusedIfComma});
    };
    const auto numberField = [&](Input column, InputBox box, std::string& text, RowBlock::Row& row, std::size_t line) {
        const std::size_t position = columns.position(column);
        const DecimalMark mark = ReadNumberField(fields[position], text);
        evidence.numberField(mark, fields[position], line, position);
        if (mark >= DecimalMark::Comma)
            MarkCell(row.marked, static_cast<std::size_t>(box), mark);
    };
    while (reader.next(fields)) {
        if (AllEmpty(fields))
            continue;
        const std::size_t line = reader.recordLine();
        // Trailing empty fields, as sheets pad ragged rows, are absent; written
        // back after the row's outcome.
        std::size_t padding = 0;
        while (fields.size() - padding > columns.count() &&
               WithoutSurroundingBlanks(fields[fields.size() - padding - 1]).empty())
            ++padding;
        if (fields.size() - padding != columns.count()) {
            // Name the first field missing, or the first too many.
            return Failure{BatchCsvError{line, columns.label(std::min(fields.size(), columns.count())),
                                         "the row has " + std::to_string(fields.size()) + " fields, the header " +
                                             std::to_string(columns.count())}};
        }
        if (padding != 0)
            fields.resize(fields.size() - padding);
        RowBlock::Row& row = block.add(reader, fields, padding != 0);
        row.padding = padding;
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
        row.line = line;
        row.marked = {};
        numberField(Input::Lanes, InputBox::LaneCount, inputs.laneCountText, row, line);
        numberField(Input::Width, InputBox::LaneWidth, inputs.laneWidthText, row, line);
        numberField(Input::Offset, InputBox::BarrierOffset, inputs.barrierOffsetText, row, line);
        numberField(Input::Speed, InputBox::DesignSpeed, inputs.designSpeedText, row, line);
        if (clearSpace) {
            auto space = ReadSpaceBehind(fields[columns.position(Input::SpaceBehind)], columns, line, evidence, row);
            if (!space)
                return Failure{std::move(space.error())};
            row.spaceBehind = space.value();
        }
        if (block.full())
            writeBlock();
    }
    if (const CsvSyntaxError* error = reader.error())
        return Failure{SyntaxError(*error, &columns)};
    writeBlock();
    writer.flush();

    dialect.fileDecimalMark = evidence.separator(dialect.delimiter, decimal.locale);
    dialect.decimalSeparator = decimal.chosen.value_or(dialect.fileDecimalMark);
    if (const auto conflict = evidence.conflict(); conflict && !decimal.chosen) {
        dialect.decimalNote = BatchCsvErrorText(
            {conflict->line, columns.label(conflict->position),
             '"' + EscapeControlCharacters(conflict->field) +
                 "\" has a decimal comma, but other numbers of the file have a decimal point; the numbers written "
                 "have the point"});
    }
    // The rows whose fate waited for the separator are counted by it.
    RefusedRows& decided = dialect.fileDecimalMark == '.' ? refusedIfPoint : refusedIfComma;
    const std::size_t count = refused.count + decided.count;
    if (count > 0) {
        const RefusedRows& first =
            decided.count > 0 && (refused.count == 0 || decided.firstLine < refused.firstLine) ? decided : refused;
        dialect.refusedRowsNote =
            std::to_string(count) +
            (count == 1 ? " row was not computed from its" : " rows were not computed from their") +
            " number cells; the first is on line " + std::to_string(first.firstLine) + ": " + first.first;
    }
    return dialect;
}
