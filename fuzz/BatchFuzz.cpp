// The CSV batch on arbitrary texts, beside a reading of the same text written
// here from the rules alone. A well-formed file must give one output row per
// input row, each carrying its input fields through and agreeing with the
// Calculate action on them, written back in the file's dialect; a malformed
// file must be refused with a line of the file and a message. The rules: text
// that begins with a UTF-16 byte order mark is UTF-16 (a broken unit reads as
// U+FFFD); a byte order mark at the start is skipped; blank lines and rows of
// blank fields hold no record; the first ',', ';' or tab outside quotes is
// the delimiter, but in UTF-16 a tab anywhere in the first record; the header
// names its columns in any order, case and surrounding blanks aside; keywords
// likewise, Ä and Ł in either case; a number field with one comma between
// digits and no point has a decimal comma. The output's numbers have the
// decimal point where a number field has one (a point before a digit, no
// comma), else the comma where one has a decimal comma, else the separator of
// the barrier column's upper-case booleans where they are of one language
// (TRUE and FALSE the point, the others the comma), else the comma with ';'
// and the point otherwise. Lines end in LF or CRLF, or in a lone CR
// throughout where the first does; the output's in CRLF where the first line
// of the file ends so, in LF otherwise. A first line "sep=X" names the
// delimiter and comes out first; trailing blank fields beyond the header are
// padding, written back empty after the row's outcome; the window's captions
// name the columns too. A number field with a point or comma before exactly
// three digits tells nothing of the decimal separator; a row with one whose
// mark is not the file's, or with a number field not read whole (an empty one
// included), has no outcome but a message "Not computed: …"; where no speed
// or offset fits, the clear space's columns say none.
#include "batch/BatchCsv.h"
#include "batch/BatchPipeline.h"
#include "calculation/CalculateMaximumDeflection.h"
#include "calculation/ClearSpace.h"
#include "calculation/NumberFromText.h"
#include "calculation/ResultText.h"
#include "fuzz/FuzzCheck.h"
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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
    char delimiter = ',';
    bool crlf = false;           // the first line ends in CRLF
    bool separatorLine = false;  // a first line "sep=X" named the delimiter
};

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool AllBlank(const Record& record)
{
    return std::all_of(record.begin(), record.end(),
                       [](const std::string& field) { return std::all_of(field.begin(), field.end(), IsBlank); });
}

void AppendUtf8(std::string& text, char32_t point)
{
    if (point < 0x80) {
        text += static_cast<char>(point);
    } else if (point < 0x800) {
        text += static_cast<char>(0xC0 | point >> 6);
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        text += static_cast<char>(0xE0 | point >> 12);
        text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | point >> 18);
        text += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The text as UTF-8: UTF-16 after its byte order mark (the mark kept as
// UTF-8's), anything else as it stands.
std::string AsUtf8(std::string_view bytes, bool& utf16)
{
    const bool little = bytes.starts_with("\xff\xfe");
    utf16 = little || bytes.starts_with("\xfe\xff");
    if (!utf16) {
        return std::string(bytes);
    }
    std::vector<char32_t> units;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        if (at + 1 == bytes.size()) {
            units.push_back(0xFFFD);
            break;
        }
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        units.push_back(little ? a | b << 8 : a << 8 | b);
    }
    std::string text;
    for (std::size_t u = 0; u < units.size(); ++u) {
        const char32_t unit = units[u];
        if (unit >= 0xD800 && unit <= 0xDBFF && u + 1 < units.size() && units[u + 1] >= 0xDC00 &&
            units[u + 1] <= 0xDFFF) {
            AppendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[u + 1] - 0xDC00));
            ++u;
        } else {
            AppendUtf8(text, unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit);
        }
    }
    return text;
}

// Whether the line that starts text holds a tab outside quotes.
bool FirstLineHasTab(std::string_view text)
{
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '\t') {
            return true;
        } else if (!quoted && c == '\n') {
            return false;
        }
    }
    return false;
}

// RFC 4180 records with CRLF or LF line ends, or CR alone where the first
// line ends so, and an optional final line end, as spreadsheets write them.
Parsed ParseCsv(std::string_view text, bool utf16)
{
    Parsed parsed;
    if (text.starts_with("\xef\xbb\xbf")) {
        text.remove_prefix(3);
    }
    char delimiter = 0;
    // Excel's first line "sep=X" names the delimiter; it is a line, not a record.
    const bool separatorLine = text.size() >= 5 && text.starts_with("sep=") &&
                               (text[4] == ',' || text[4] == ';' || text[4] == '\t') &&
                               (text.size() == 5 || text[5] == '\n' || text[5] == '\r');
    if (separatorLine) {
        delimiter = text[4];
    }
    const auto isDelimiter = [&](char c) {
        return delimiter != 0 ? c == delimiter : c == ',' || c == ';' || c == '\t';
    };
    const auto malformed = [] { return Parsed{false, {}}; };
    enum class Ends
    {
        Unknown,
        Lf,
        Crlf,
        Cr,
    } ends = Ends::Unknown;
    // The length of the line end at p, 0 where there is none or where it is
    // not of the file's kind.
    const auto lineEnd = [&](std::size_t p) -> std::size_t {
        if (p >= text.size() || (text[p] != '\n' && text[p] != '\r')) {
            return 0;
        }
        if (ends == Ends::Unknown) {
            ends = text[p] == '\n' ? Ends::Lf : text.compare(p, 2, "\r\n") == 0 ? Ends::Crlf : Ends::Cr;
        }
        if (ends == Ends::Cr) {
            return text[p] == '\r' ? 1 : 0;
        }
        return text[p] == '\n' ? 1 : text.compare(p, 2, "\r\n") == 0 ? 2 : 0;
    };
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t blank = at;
        while (blank < text.size() && IsBlank(text[blank])) {
            ++blank;
        }
        if (blank == text.size()) {
            break;
        }
        if (const std::size_t length = lineEnd(blank); length > 0) {
            at = blank + length;
            continue;
        }
        if (utf16 && delimiter == 0 && FirstLineHasTab(text.substr(at))) {
            delimiter = '\t';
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
            } else {
                while (at < text.size() && !isDelimiter(text[at]) && text[at] != '\n' && text[at] != '\r') {
                    if (text[at] == '"') {
                        return malformed();
                    }
                    field += text[at++];
                }
            }
            record.push_back(std::move(field));
            if (at < text.size() && isDelimiter(text[at])) {
                delimiter = text[at++];
                continue;
            }
            if (at == text.size()) {
                break;
            }
            const std::size_t length = lineEnd(at);
            if (length == 0) {
                return malformed();
            }
            at += length;
            break;
        }
        delimiter = delimiter != 0 ? delimiter : ',';
        if (!AllBlank(record)) {
            parsed.records.push_back(std::move(record));
        }
    }
    parsed.delimiter = delimiter != 0 ? delimiter : ',';
    parsed.crlf = ends == Ends::Crlf;
    if (separatorLine) {
        parsed.records.erase(parsed.records.begin());
        parsed.separatorLine = true;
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
    // Ä and Ł, the capitals beyond ASCII of spreadsheets' booleans.
    for (const auto& [capital, small] : {std::pair{"\xc3\x84", "\xc3\xa4"}, std::pair{"\xc5\x81", "\xc5\x82"}}) {
        for (std::size_t at; (at = loose.find(capital)) != std::string::npos;) {
            loose.replace(at, 2, small);
        }
    }
    return loose;
}

// The input window's captions, which name the same columns (none for the site), lower-cased.
constexpr std::array<std::string_view, 8> RequiredCaptions = {"",
                                                              "number of lanes (n)",
                                                              "lane width (w)",
                                                              "barrier offset (l)",
                                                              "design speed (vd)",
                                                              "typical highway configurations",
                                                              "type of pavement",
                                                              "type of pcb"};
constexpr std::array<std::string_view, 8> RequiredColumns = {"site",  "lanes",  "width",    "offset",
                                                             "speed", "config", "pavement", "barrier"};
constexpr std::array<std::string_view, 4> OutputColumns = {"total_offset", "deflection", "figure", "message"};
// Written after them where the file has a space_behind column.
constexpr std::array<std::string_view, 4> ClearSpaceOutputColumns = {"fits", "spare", "max_speed", "max_offset"};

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
const Spellings<bool> Barriers = {{"yes", true},       {"no", false},
                                  {"true", true},      {"false", false},
                                  {"1", true},         {"0", false},
                                  {"y", true},         {"n", false},
                                  {"wahr", true},      {"falsch", false},
                                  {"vrai", true},      {"faux", false},
                                  {"verdadero", true}, {"falso", false},
                                  {"vero", true},      {"waar", true},
                                  {"onwaar", false},   {"verdadeiro", true},
                                  {"sant", true},      {"falskt", false},
                                  {"tosi", true},      {"ep\xc3\xa4tosi", false},
                                  {"prawda", true},    {"fa\xc5\x82sz", false}};

// What the file's fields say of its decimal separator.
struct Marks
{
    bool points = false;
    bool commas = false;
    bool pointLanguage = false;
    bool commaLanguage = false;

    char separator(char delimiter) const
    {
        if (points || commas) {
            return points ? '.' : ',';
        }
        if (pointLanguage != commaLanguage) {
            return pointLanguage ? '.' : ',';
        }
        return delimiter == ';' ? ',' : '.';
    }
};

// Digits, one point or comma, exactly three digits, blanks around: "1,200"
// may be 1200 or 1.2, by the file's decimal mark, and tells nothing of it.
bool Grouped(std::string text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    while (!text.empty() && blank(text.back())) {
        text.pop_back();
    }
    while (!text.empty() && blank(text.front())) {
        text.erase(text.begin());
    }
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        text.erase(text.begin());
    }
    const auto mark = text.find_first_of(".,");
    if (mark == std::string::npos || mark == 0 || mark > 3 || text[0] == '0' || text.size() != mark + 4) {
        return false;
    }
    text.erase(mark, 1);
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The cells of a row that read by the file's decimal mark.
struct Groups
{
    bool points = false;  // "1.200"
    bool commas = false;  // "1,200"
};

// A number field as the calculation reads it: a decimal comma (one comma
// between digits, no point) as a point. Notes a decimal comma or point, or a
// group of three digits after either.
std::string NumberField(const std::string& field, Marks& marks, Groups& groups)
{
    const auto comma = field.find(',');
    const bool one = comma != std::string::npos && field.find(',', comma + 1) == std::string::npos &&
                     field.find('.') == std::string::npos && comma > 0 && comma + 1 < field.size() &&
                     std::isdigit(static_cast<unsigned char>(field[comma - 1])) &&
                     std::isdigit(static_cast<unsigned char>(field[comma + 1]));
    if (!one) {
        bool point = false;
        for (std::size_t at = field.find('.'); comma == std::string::npos && at != std::string::npos;
             at = field.find('.', at + 1)) {
            point |= at + 1 < field.size() && std::isdigit(static_cast<unsigned char>(field[at + 1]));
        }
        if (point && Grouped(field)) {
            groups.points = true;
        } else {
            marks.points |= point;
        }
        return field;
    }
    if (Grouped(field)) {
        groups.commas = true;
    } else {
        marks.commas = true;
    }
    std::string read = field;
    read[comma] = '.';
    return read;
}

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

struct Columns
{
    std::array<std::size_t, RequiredColumns.size()> required{};
    std::optional<std::size_t> spaceBehind;
};

// Where each column stands, or nothing for a header the batch must refuse.
std::optional<Columns> HeaderColumns(const Record& header)
{
    std::array<std::optional<std::size_t>, RequiredColumns.size()> found;
    bool project = false;
    Columns columns;
    for (std::size_t c = 0; c < header.size(); ++c) {
        const std::string name = Loosened(header[c]);
        if (std::find(OutputColumns.begin(), OutputColumns.end(), name) != OutputColumns.end()) {
            return std::nullopt;
        }
        if (name == "project" || name == "project no:") {
            if (std::exchange(project, true)) {
                return std::nullopt;
            }
        }
        if (name == "space_behind") {
            if (columns.spaceBehind) {
                return std::nullopt;
            }
            columns.spaceBehind = c;
        }
        for (std::size_t k = 0; k < RequiredColumns.size(); ++k) {
            if (name == RequiredColumns[k] || (!RequiredCaptions[k].empty() && name == RequiredCaptions[k])) {
                if (found[k]) {
                    return std::nullopt;
                }
                found[k] = c;
            }
        }
    }
    for (std::size_t c = 0; columns.spaceBehind && c < header.size(); ++c) {
        const std::string name = Loosened(header[c]);
        if (std::find(ClearSpaceOutputColumns.begin(), ClearSpaceOutputColumns.end(), name) !=
            ClearSpaceOutputColumns.end()) {
            return std::nullopt;
        }
    }
    for (std::size_t k = 0; k < RequiredColumns.size(); ++k) {
        if (!found[k]) {
            return std::nullopt;
        }
        columns.required[k] = *found[k];
    }
    return columns;
}

struct Site
{
    Record fields;
    CalculationInputs inputs;
    std::optional<double> spaceBehind;
    Groups groups;
    std::size_t padding = 0;  // empty fields after the row's own
};

// A space_behind field: empty for none, else digits with at most one '.' or
// ',' as the decimal mark, wherever it stands (",5" too), and at least one
// digit; false for any other text.
bool SpaceBehind(const std::string& field, std::optional<double>& space, Marks& marks, Groups& groups)
{
    std::string text = Loosened(field);
    if (text.empty()) {
        return true;
    }
    Marks own;
    text = NumberField(text, own, groups);
    const bool digits =
        std::all_of(text.begin(), text.end(),
                    [](char c) { return c == '.' || c == ',' || std::isdigit(static_cast<unsigned char>(c)); }) &&
        std::count(text.begin(), text.end(), '.') + std::count(text.begin(), text.end(), ',') <= 1 &&
        text.find_first_of("0123456789") != std::string::npos;
    if (!digits) {
        return false;
    }
    marks.points |= own.points;
    marks.commas |= own.commas;
    std::replace(text.begin(), text.end(), ',', '.');
    space = std::strtod(text.c_str(), nullptr);
    return true;
}

// The upper-case booleans of spreadsheets whose decimal separator is the comma.
constexpr std::array<std::string_view, 16> CommaBooleans = {
    "WAHR",   "FALSCH",     "VRAI", "FAUX",   "VERDADERO", "FALSO",          "VERO",   "WAAR",
    "ONWAAR", "VERDADEIRO", "SANT", "FALSKT", "TOSI",      "EP\xc3\x84TOSI", "PRAWDA", "FA\xc5\x81SZ"};

// The sites of a well-formed file, or nothing for a file the batch must refuse;
// marks gathers what its fields say of the decimal separator.
std::optional<std::vector<Site>> Sites(const Parsed& parsed, Marks& marks)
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
        Record fields = parsed.records[r];
        // Trailing blank fields beyond the header are padding.
        std::size_t padding = 0;
        while (fields.size() > parsed.records[0].size() &&
               std::all_of(fields.back().begin(), fields.back().end(), IsBlank)) {
            fields.pop_back();
            ++padding;
        }
        if (fields.size() != parsed.records[0].size()) {
            return std::nullopt;
        }
        const auto field = [&](std::size_t k) { return fields[columns->required[k]]; };
        const auto configuration = Keyword(field(5), Configurations);
        const auto pavement = Keyword(field(6), Pavements);
        const auto barrier = Keyword(field(7), Barriers);
        if (!configuration || !pavement || !barrier) {
            return std::nullopt;
        }
        const std::string barrierField = field(7);
        std::string_view spelled = barrierField;
        while (!spelled.empty() && IsBlank(spelled.front())) {
            spelled.remove_prefix(1);
        }
        while (!spelled.empty() && IsBlank(spelled.back())) {
            spelled.remove_suffix(1);
        }
        marks.pointLanguage |= spelled == "TRUE" || spelled == "FALSE";
        marks.commaLanguage |= std::find(CommaBooleans.begin(), CommaBooleans.end(), spelled) != CommaBooleans.end();
        Groups groups;
        Site site{fields,
                  {NumberField(field(1), marks, groups), NumberField(field(2), marks, groups),
                   NumberField(field(3), marks, groups), NumberField(field(4), marks, groups), *configuration,
                   *pavement, *barrier},
                  std::nullopt,
                  {},
                  padding};
        if (columns->spaceBehind && !SpaceBehind(fields[*columns->spaceBehind], site.spaceBehind, marks, groups)) {
            return std::nullopt;
        }
        site.groups = groups;
        sites.push_back(std::move(site));
    }
    return sites;
}

// The calculation's own columns, checked against what the Calculate action
// says of the same inputs, the numbers with the decimal separator point.
void CheckComputedColumns(const CalculationInputs& inputs, const Record& out, char point)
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
        std::replace(expectedOffset.begin(), expectedOffset.end(), '.', point);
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
            break;
        }
    }
    Require(figure == shown, "the figure agrees with the Calculate action");
    Require(message.starts_with(notes), "the notes open the message");
    Require(std::none_of(message.begin(), message.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }),
            "no raw control character in the message");

    if (outcome.findings.deflectionShown()) {
        std::replace(result.begin(), result.end(), '.', point);
        Require(deflection == result, "the deflection agrees with the Calculate action");
    } else {
        Require(deflection.empty(), "a row without a deflection has no number in its place");
        Require(message.size() > notes.size(), "the message says why there is no deflection");
        // The notes quote what was typed, which may say anything.
        Require(message.find("The program will end", notes.size()) == std::string::npos, "the batch does not end");
    }
}

// The clear space's columns of a site, the numbers with the decimal separator
// point: empty without a space or a deflection; else the scans' answers, the
// verdict agreeing with the sign of what is to spare.
void CheckClearSpaceColumns(const Site& site, const Record& out, const std::string& message, char point)
{
    const CalculationOutcome outcome = CalculateMaximumDeflection(site.inputs, ".");
    const CalculationFindings& findings = outcome.findings;
    if (!site.spaceBehind || !findings.deflectionShown()) {
        Require(std::all_of(out.begin(), out.end(), [](const std::string& field) { return field.empty(); }),
                "no clear space columns without a space and a deflection");
        return;
    }
    const PavementTable& table = site.inputs.pavement == Pavement::Concrete ? ConcreteTable : AsphaltTable;
    const ClearSpaceFindings space =
        FindClearSpace(*findings.numbers, *findings.totalOffset, *findings.deflection, table, *site.spaceBehind);
    Require(out[0] == (space.fits ? "yes" : "no"), "fits agrees with the verdict");
    Require((out[1].front() == '-') == !space.fits, "spare is negative exactly when it does not fit");
    const auto number = [point](const LargestFit& fit) {
        if (fit.reach == LargestFit::Reach::None) {
            return std::string("none");
        }
        std::string text = SevenDigitText(fit.value, ".");
        std::replace(text.begin(), text.end(), '.', point);
        return text;
    };
    Require(out[2] == number(space.speed), "max_speed agrees with the scan");
    Require(out[3] == number(space.offset), "max_offset agrees with the scan");
    Require((space.speed.reach == LargestFit::Reach::ScanEnd) ==
                (message.find("Largest design speed that fits: 100 mph or more") != std::string::npos),
            "the message says when the speed scan reached its end");
    Require(out[1].find('E') == std::string::npos, "spare is never in exponent form");
}

// At most: lines may end in CR alone.
std::size_t LineCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                    std::count(text.begin(), text.end(), '\r')) +
           1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::istringstream input{std::string(text)};
    BatchPipeline pipeline;
    const auto done = pipeline.hold(input, {}, {});
    std::optional<BatchCsvError> error;
    if (!done) {
        std::istringstream again{std::string(text)};
        std::ostringstream ignored;
        error = BatchCsv(again, ignored).error();
    }
    bool utf16 = false;
    const std::string decoded = AsUtf8(text, utf16);
    const Parsed parsed = ParseCsv(decoded, utf16);
    Marks marks;
    const std::optional<std::vector<Site>> sites = Sites(parsed, marks);

    if (error) {
        Require(!sites, "a well-formed file is not refused");
        Require(error->line >= 1 && error->line <= LineCount(decoded), "the error names a line of the file");
        Require(!error->message.empty(), "the error says what is wrong");
        return 0;
    }
    Require(sites.has_value(), "a malformed file is refused");

    // Written out as the command line writes it: as the file was written.
    std::ostringstream output;
    Require(static_cast<bool>(pipeline.writeTo(output, done.value())), "the output is written");
    const std::string bytes = output.str();
    bool writtenUtf16 = false;
    const std::string writtenText = AsUtf8(bytes, writtenUtf16);
    Require(writtenUtf16 == utf16 && bytes.starts_with(text.substr(0, utf16 ? 2 : 0)), "the same encoding");
    Require(writtenText.starts_with("\xef\xbb\xbf") == decoded.starts_with("\xef\xbb\xbf"),
            "a byte order mark where the file has one");
    const Parsed written = ParseCsv(writtenText, utf16);
    Require(written.wellFormed, "the output is well-formed CSV");
    Require(written.delimiter == parsed.delimiter, "the same delimiter");
    Require(written.crlf == parsed.crlf, "the header's line end");
    Require(written.separatorLine == parsed.separatorLine, "a sep= line where the file has one");
    const char point = marks.separator(parsed.delimiter);
    Require(written.records.size() == sites->size() + 1, "one output row per input row");
    const Record& header = written.records[0];
    const Record& inputHeader = parsed.records[0];
    Record outputColumns(OutputColumns.begin(), OutputColumns.end());
    const bool clearSpace = HeaderColumns(inputHeader)->spaceBehind.has_value();
    if (clearSpace) {
        outputColumns.insert(outputColumns.end(), ClearSpaceOutputColumns.begin(), ClearSpaceOutputColumns.end());
    }
    Require(header.size() == inputHeader.size() + outputColumns.size() &&
                std::equal(inputHeader.begin(), inputHeader.end(), header.begin()) &&
                std::equal(outputColumns.begin(), outputColumns.end(), header.begin() + inputHeader.size()),
            "the header carried through, then the output columns");
    for (std::size_t r = 0; r < sites->size(); ++r) {
        const Record& out = written.records[r + 1];
        const Site& site = (*sites)[r];
        Require(out.size() == site.fields.size() + outputColumns.size() + site.padding,
                "every output row is complete, its padding after it");
        Require(std::equal(site.fields.begin(), site.fields.end(), out.begin()), "the input fields carried through");
        Require(std::all_of(out.end() - static_cast<std::ptrdiff_t>(site.padding), out.end(),
                            [](const std::string& field) { return field.empty(); }),
                "the padding written back empty");
        const auto computed = out.begin() + static_cast<std::ptrdiff_t>(site.fields.size());
        const auto end = out.end() - static_cast<std::ptrdiff_t>(site.padding);
        // A row with a cell not read whole, or read the other way by the
        // file's decimal mark, is not computed.
        bool refused = point == '.' ? site.groups.commas : site.groups.points;
        for (std::size_t box = 0; box < InputBoxCount; ++box) {
            refused |= !ReadNumberFromText(site.inputs.text(static_cast<InputBox>(box))).readWhole;
        }
        if (refused) {
            Require(std::all_of(computed, computed + 3, [](const std::string& field) { return field.empty(); }) &&
                        computed[3].starts_with("Not computed: ") &&
                        std::all_of(computed + OutputColumns.size(), end,
                                    [](const std::string& field) { return field.empty(); }),
                    "a row with a cell not read whole has no outcome but its message");
            continue;
        }
        CheckComputedColumns(site.inputs, Record(computed, computed + OutputColumns.size()), point);
        if (clearSpace) {
            CheckClearSpaceColumns(site, Record(computed + OutputColumns.size(), end), computed[3], point);
        }
    }
    return 0;
}
