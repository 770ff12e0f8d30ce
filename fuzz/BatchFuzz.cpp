// The CSV batch on arbitrary texts. A file that is plainly well formed must
// give one output row per input row, each echoing its input fields and
// agreeing with the Calculate action on them; a plainly malformed file must be
// refused with a line of the file and a message, and no output. Where CSV
// readers reasonably differ (a byte order mark, a carriage return alone, blank
// lines, the case or blanks of a keyword), either answer may do, but an output
// must still be well-formed CSV of the right width.
#include "BatchCsv.h"
#include "CalculateMaximumDeflection.h"
#include "FuzzCheck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using Record = std::vector<std::string>;
using Kind = CalculationAction::Kind;

enum class Verdict
{
    WellFormed,
    Malformed,
    EitherWay,
};

struct Parsed
{
    Verdict verdict = Verdict::WellFormed;
    bool readable = true;  // false where even the rows are in doubt
    std::vector<Record> records;
};

// RFC 4180 records, with CRLF or LF line ends and an optional final line end.
Parsed ParseCsv(std::string_view text)
{
    Parsed parsed;
    bool ambiguous = false;
    if (text.starts_with("\xef\xbb\xbf")) {
        return {Verdict::EitherWay, false, {}};
    }
    std::size_t at = 0;
    auto atLineEnd = [&] { return text.compare(at, 2, "\r\n") == 0 || (at < text.size() && text[at] == '\n'); };
    while (at < text.size()) {
        Record record;
        while (true) {
            std::string field;
            if (at < text.size() && text[at] == '"') {
                ++at;
                while (true) {
                    if (at >= text.size()) {
                        return {Verdict::Malformed, false, {}};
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
                if (at < text.size() && text[at] != ',' && !atLineEnd()) {
                    if (text[at] != '\r') {
                        return {Verdict::Malformed, false, {}};
                    }
                    return {Verdict::EitherWay, false, {}};
                }
            } else {
                while (at < text.size() && text[at] != ',' && !atLineEnd()) {
                    if (text[at] == '"') {
                        return {Verdict::Malformed, false, {}};
                    }
                    if (text[at] == '\r') {
                        return {Verdict::EitherWay, false, {}};
                    }
                    field += text[at++];
                }
            }
            record.push_back(std::move(field));
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            at += text.compare(at, 2, "\r\n") == 0 ? 2 : 1;
            break;
        }
        if (record.size() == 1 && record[0].empty()) {
            // A blank line: skipped by some readers, a one-field row to others.
            ambiguous = true;
            continue;
        }
        parsed.records.push_back(std::move(record));
    }
    if (ambiguous) {
        parsed.verdict = Verdict::EitherWay;
    }
    return parsed;
}

constexpr std::array<std::string_view, 8> InputColumns = {"site",  "lanes",  "width",    "offset",
                                                          "speed", "config", "pavement", "barrier"};
constexpr std::array<std::string_view, 4> OutputColumns = {"total_offset", "deflection", "figure", "message"};

constexpr std::array<std::pair<std::string_view, Configuration>, 6> Configurations = {{
    {"", Configuration::None},
    {"2-lane-2-way", Configuration::TwoLaneTwoWay},
    {"3-lane-undivided", Configuration::ThreeLaneUndivided},
    {"4-lane-undivided", Configuration::FourLaneUndivided},
    {"5-lane-undivided", Configuration::FiveLaneUndivided},
    {"multilane-divided", Configuration::MultilaneDivided},
}};
constexpr std::array<std::pair<std::string_view, Pavement>, 3> Pavements = {{
    {"", Pavement::None},
    {"asphalt", Pavement::Asphalt},
    {"concrete", Pavement::Concrete},
}};
constexpr std::array<std::pair<std::string_view, bool>, 2> Barriers = {{{"yes", true}, {"no", false}}};

// The keyword lower-cased and without surrounding blanks: how a lenient
// reader might see it.
std::string Loosened(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    std::string loose(first == std::string_view::npos ? std::string_view() : text.substr(first, last - first + 1));
    std::transform(loose.begin(), loose.end(), loose.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return loose;
}

void Worsen(Verdict& verdict, Verdict by)
{
    if (verdict == Verdict::Malformed || by == Verdict::WellFormed) {
        return;
    }
    verdict = by;
}

// The value of a keyword column; empty, and the verdict worsened, for any other text.
template <typename Value, std::size_t Count>
std::optional<Value> Keyword(const std::string& text, const std::array<std::pair<std::string_view, Value>, Count>& names,
                             Verdict& verdict)
{
    for (const auto& [name, value] : names) {
        if (text == name) {
            return value;
        }
    }
    const bool looseMatch = std::any_of(names.begin(), names.end(),
                                        [&](const auto& entry) { return Loosened(text) == entry.first; });
    Worsen(verdict, looseMatch || text.empty() ? Verdict::EitherWay : Verdict::Malformed);
    return std::nullopt;
}

struct Site
{
    Record fields;
    CalculationInputs inputs;  // meaningful only in a well-formed file
};

// The expected columns of one site, as the Calculate action gives them.
Record ComputedColumns(const CalculationInputs& inputs)
{
    const CalculationOutcome outcome = CalculateMaximumDeflection(inputs, ".");
    std::string totalOffset;
    if (outcome.totalOffset) {
        char buffer[32];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, *outcome.totalOffset);
        totalOffset.assign(buffer, written.ptr);
    }
    std::string deflection;
    std::string figure;
    std::string message;
    for (const CalculationAction& action : outcome.actions) {
        switch (action.kind) {
        case Kind::ShowFigure:
            figure = FigureName(action.figure);
            break;
        case Kind::HideAllFigures:
            figure.clear();
            break;
        case Kind::SetResultText:
            deflection = action.text;
            break;
        case Kind::Note:  // the notes open the list, so they come first
        case Kind::Message:
            message += (message.empty() ? "" : "; ") + action.text;
            break;
        case Kind::ShowOutputWindow:
        case Kind::EndProgram:
            break;
        }
    }
    if (outcome.endsProgram()) {
        deflection.clear();
    }
    return {totalOffset, deflection, figure, message};
}

std::size_t LineCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const BatchCsvResult result = BatchCsv(input);

    Parsed parsed = ParseCsv(input);
    Verdict verdict = parsed.verdict;
    std::vector<Site> sites;
    if (parsed.readable) {
        if (parsed.records.empty() || parsed.records[0].size() != InputColumns.size()) {
            verdict = Verdict::Malformed;
        } else {
            for (std::size_t c = 0; c < InputColumns.size(); ++c) {
                if (parsed.records[0][c] != InputColumns[c]) {
                    Worsen(verdict, Loosened(parsed.records[0][c]) == InputColumns[c] ? Verdict::EitherWay
                                                                                      : Verdict::Malformed);
                }
            }
        }
        for (std::size_t r = 1; r < parsed.records.size() && verdict != Verdict::Malformed; ++r) {
            const Record& fields = parsed.records[r];
            if (fields.size() != InputColumns.size()) {
                verdict = Verdict::Malformed;
                break;
            }
            const auto configuration = Keyword(fields[5], Configurations, verdict);
            const auto pavement = Keyword(fields[6], Pavements, verdict);
            const auto barrier = Keyword(fields[7], Barriers, verdict);
            sites.push_back({fields, {fields[1], fields[2], fields[3], fields[4], configuration.value_or(Configuration::None),
                                      pavement.value_or(Pavement::None), barrier.value_or(false)}});
        }
    }

    if (const auto* error = std::get_if<BatchCsvError>(&result)) {
        Require(verdict != Verdict::WellFormed, "a well-formed file is not refused");
        Require(error->line >= 1 && error->line <= LineCount(input), "the error names a line of the file");
        Require(!error->message.empty(), "the error says what is wrong");
        return 0;
    }
    Require(verdict != Verdict::Malformed, "a malformed file is refused");

    const std::string& output = std::get<std::string>(result);
    const Parsed written = ParseCsv(output);
    Require(written.verdict == Verdict::WellFormed, "the output is well-formed CSV");
    Require(!written.records.empty(), "the output has a header");
    for (const Record& record : written.records) {
        Require(record.size() == InputColumns.size() + OutputColumns.size(), "every output row is complete");
    }
    for (std::size_t c = 0; c < OutputColumns.size(); ++c) {
        Require(written.records[0][InputColumns.size() + c] == OutputColumns[c], "the output header");
    }
    if (verdict == Verdict::EitherWay) {
        return 0;
    }
    Require(written.records.size() == sites.size() + 1, "one output row per input row");
    for (std::size_t r = 0; r < sites.size(); ++r) {
        const Record& out = written.records[r + 1];
        const Site& site = sites[r];
        Require(std::equal(site.fields.begin(), site.fields.end(), out.begin()), "the input fields echoed");
        const Record computed = ComputedColumns(site.inputs);
        Require(std::equal(computed.begin(), computed.end(), out.begin() + InputColumns.size()),
                "the computed columns agree with the Calculate action");
    }
    return 0;
}
