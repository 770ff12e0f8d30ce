// The CSV batch on arbitrary texts, beside a reading of the same text written
// here from the rules alone. A well-formed file must give one output row per
// input row, each carrying its input fields through and agreeing with the
// Calculate action on them; a malformed file must be refused with a line of
// the file and a message. The rules: a byte order mark at the start is
// skipped; blank lines hold no record; the first ',' or ';' outside quotes
// is the delimiter; the header names its columns in any order, case and
// surrounding blanks aside; keywords likewise.
#include "batch/BatchCsv.h"
#include "calculation/CalculateMaximumDeflection.h"
#include "fuzz/FuzzCheck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

using Record = std::vector<std::string>;
using Kind = CalculationAction::Kind;

struct Parsed
{
    bool wellFormed = true;
    std::vector<Record> records;
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// RFC 4180 records with CRLF or LF line ends and an optional final line end,
// as spreadsheets write them.
Parsed ParseCsv(std::string_view text)
{
    Parsed parsed;
    if (text.starts_with("\xef\xbb\xbf")) {
        text.remove_prefix(3);
    }
    char delimiter = 0;
    const auto isDelimiter = [&](char c) { return delimiter != 0 ? c == delimiter : c == ',' || c == ';'; };
    const auto malformed = [] { return Parsed{false, {}}; };
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t blank = at;
        while (blank < text.size() && IsBlank(text[blank])) {
            ++blank;
        }
        if (blank == text.size()) {
            break;
        }
        if (text[blank] == '\n' || text.compare(blank, 2, "\r\n") == 0) {
            at = blank + (text[blank] == '\n' ? 1 : 2);
            continue;
        }
        Record record;
        while (true) {
            std::string field;
            if (at < text.size() && text[at] == '"') {
                ++at;
                while (true) {
                    if (at >= text.size()) {
                        return malformed();
                    }
                    if (text[at] == '"') {
                        if (at + 1 < text.size() && text[at + 1] == '"') {
                            field += '"';
                            at += 2;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    field += text[at++];
                }
                if (at < text.size() && !isDelimiter(text[at]) && text[at] != '\n' &&
                    text.compare(at, 2, "\r\n") != 0) {
                    return malformed();
                }
            } else {
                while (at < text.size() && !isDelimiter(text[at]) && text[at] != '\n' && text[at] != '\r') {
                    if (text[at] == '"') {
                        return malformed();
                    }
                    field += text[at++];
                }
                if (at < text.size() && text[at] == '\r' && text.compare(at, 2, "\r\n") != 0) {
                    return malformed();
                }
            }
            record.push_back(std::move(field));
            if (at < text.size() && isDelimiter(text[at])) {
                delimiter = text[at++];
                continue;
            }
            at += at == text.size() ? 0 : text[at] == '\n' ? 1 : 2;
            break;
        }
        delimiter = delimiter != 0 ? delimiter : ',';
        parsed.records.push_back(std::move(record));
    }
    return parsed;
}

// Lower-cased, without surrounding blanks.
std::string Loosened(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    std::string loose(text);
    std::transform(loose.begin(), loose.end(), loose.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return loose;
}

constexpr std::array<std::string_view, 8> RequiredColumns = {"site",  "lanes",  "width",    "offset",
                                                             "speed", "config", "pavement", "barrier"};
constexpr std::array<std::string_view, 4> OutputColumns = {"total_offset", "deflection", "figure", "message"};

template <typename Value>
using Spellings = std::vector<std::pair<std::string_view, Value>>;

const Spellings<Configuration> Configurations = {
    {"", Configuration::None},
    {"2-lane-2-way", Configuration::TwoLaneTwoWay},
    {"3-lane-undivided", Configuration::ThreeLaneUndivided},
    {"4-lane-undivided", Configuration::FourLaneUndivided},
    {"5-lane-undivided", Configuration::FiveLaneUndivided},
    {"multilane-divided", Configuration::MultilaneDivided},
    {"2 lane 2 way", Configuration::TwoLaneTwoWay},
    {"3 lane undivided", Configuration::ThreeLaneUndivided},
    {"4 lane undivided", Configuration::FourLaneUndivided},
    {"5 lane undivided", Configuration::FiveLaneUndivided},
    {"multilane divided", Configuration::MultilaneDivided},
};
const Spellings<Pavement> Pavements = {
    {"", Pavement::None},
    {"asphalt", Pavement::Asphalt},
    {"concrete", Pavement::Concrete},
};
const Spellings<bool> Barriers = {{"yes", true}, {"no", false}, {"true", true}, {"false", false},
                                  {"1", true},   {"0", false},  {"y", true},    {"n", false}};

template <typename Value>
std::optional<Value> Keyword(const std::string& text, const Spellings<Value>& spellings)
{
    const std::string loose = Loosened(text);
    for (const auto& [spelling, value] : spellings) {
        if (loose == spelling) {
            return value;
        }
    }
    return std::nullopt;
}

// Where each required column stands, or nothing for a header the batch must refuse.
std::optional<std::array<std::size_t, RequiredColumns.size()>> HeaderColumns(const Record& header)
{
    std::array<std::optional<std::size_t>, RequiredColumns.size()> found;
    bool project = false;
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string name = Loosened(header[c]);
        if (std::find(OutputColumns.begin(), OutputColumns.end(), name) != OutputColumns.end()) {
            return std::nullopt;
        }
        if (name == "project") {
            if (std::exchange(project, true)) {
                return std::nullopt;
            }
        }
        for (std::size_t k = 0; k < RequiredColumns.size(); ++k) {
            if (name == RequiredColumns[k]) {
                if (found[k]) {
                    return std::nullopt;
                }
                found[k] = c;
            }
        }
    }
    std::array<std::size_t, RequiredColumns.size()> positions{};
    for (std::size_t k = 0; k < RequiredColumns.size(); ++k) {
        if (!found[k]) {
            return std::nullopt;
        }
        positions[k] = *found[k];
    }
    return positions;
}

struct Site
{
    Record fields;
    CalculationInputs inputs;
};

// The sites of a well-formed file, or nothing for a file the batch must refuse.
std::optional<std::vector<Site>> Sites(const Parsed& parsed)
{
    if (!parsed.wellFormed || parsed.records.empty()) {
        return std::nullopt;
    }
    const auto columns = HeaderColumns(parsed.records[0]);
    if (!columns) {
        return std::nullopt;
    }
    std::vector<Site> sites;
    for (std::size_t r = 1; r < parsed.records.size(); ++r) {
        const Record& fields = parsed.records[r];
        if (fields.size() != parsed.records[0].size()) {
            return std::nullopt;
        }
        const auto field = [&](std::size_t k) { return fields[(*columns)[k]]; };
        const auto configuration = Keyword(field(5), Configurations);
        const auto pavement = Keyword(field(6), Pavements);
        const auto barrier = Keyword(field(7), Barriers);
        if (!configuration || !pavement || !barrier) {
            return std::nullopt;
        }
        sites.push_back({fields, {field(1), field(2), field(3), field(4), *configuration, *pavement, *barrier}});
    }
    return sites;
}

// The calculation's own columns, checked against what the Calculate action
// says of the same inputs.
void CheckComputedColumns(const CalculationInputs& inputs, const Record& out)
{
    const std::string& totalOffset = out[0];
    const std::string& deflection = out[1];
    const std::string& figure = out[2];
    const std::string& message = out[3];
    const CalculationOutcome outcome = CalculateMaximumDeflection(inputs, ".");

    std::string expectedOffset;
    if (outcome.findings.totalOffset) {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, *outcome.findings.totalOffset);
        expectedOffset.assign(buffer, written.ptr);
    }
    Require(totalOffset == expectedOffset, "the total offset agrees with the Calculate action");

    std::string result;
    std::string shown;
    std::string notes;
    for (const CalculationAction& action : outcome.actions) {
        switch (action.kind) {
        case Kind::ShowFigure:
            shown = FigureName(action.figure);
            break;
        case Kind::HideAllFigures:
            shown.clear();
            break;
        case Kind::SetResultText:
            result = action.text;
            break;
        case Kind::Note:
            notes += (notes.empty() ? "" : "; ") + action.text;
            break;
        case Kind::Message:
        case Kind::ShowOutputWindow:
        case Kind::EndProgram:
            break;
        }
    }
    Require(figure == shown, "the figure agrees with the Calculate action");
    Require(message.starts_with(notes), "the notes open the message");
    Require(std::none_of(message.begin(), message.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }),
            "no raw control character in the message");

    const bool computed = inputs.pavement != Pavement::None && inputs.barrierTypeSelected;
    if (outcome.endsProgram()) {
        Require(deflection.empty(), "a row that would end the program has no deflection");
        Require(message.ends_with("The row was not computed; the batch goes on."), "the batch goes on, and says so");
        // The notes quote what was typed, which may say anything.
        Require(message.find("The program will end", notes.size()) == std::string::npos, "the batch does not end");
    } else if (!computed) {
        Require(deflection.empty(), "a row without pavement or barrier type has no deflection");
        Require(message.find("Not computed: ", notes.size()) != std::string::npos, "the message says what was missing");
    } else {
        Require(deflection == result, "the deflection agrees with the Calculate action");
    }
}

std::size_t LineCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::istringstream input{std::string(text)};
    std::ostringstream output;
    const auto done = BatchCsv(input, output);
    const std::optional<BatchCsvError> error = done ? std::nullopt : std::optional(done.error());
    const Parsed parsed = ParseCsv(text);
    const std::optional<std::vector<Site>> sites = Sites(parsed);

    if (error) {
        Require(!sites, "a well-formed file is not refused");
        Require(error->line >= 1 && error->line <= LineCount(text), "the error names a line of the file");
        Require(!error->message.empty(), "the error says what is wrong");
        return 0;
    }
    Require(sites.has_value(), "a malformed file is refused");

    const Parsed written = ParseCsv(output.str());
    Require(written.wellFormed, "the output is well-formed CSV");
    Require(written.records.size() == sites->size() + 1, "one output row per input row");
    const Record& header = written.records[0];
    const Record& inputHeader = parsed.records[0];
    Require(header.size() == inputHeader.size() + OutputColumns.size() &&
                std::equal(inputHeader.begin(), inputHeader.end(), header.begin()) &&
                std::equal(OutputColumns.begin(), OutputColumns.end(), header.end() - OutputColumns.size()),
            "the header carried through, then the output columns");
    for (std::size_t r = 0; r < sites->size(); ++r) {
        const Record& out = written.records[r + 1];
        const Site& site = (*sites)[r];
        Require(out.size() == site.fields.size() + OutputColumns.size(), "every output row is complete");
        Require(std::equal(site.fields.begin(), site.fields.end(), out.begin()), "the input fields carried through");
        CheckComputedColumns(site.inputs, Record(out.end() - OutputColumns.size(), out.end()));
    }
    return 0;
}
