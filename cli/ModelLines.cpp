/*
 * Turns a text of "D Vd" lines into one output line each. Every line is split into two numbers,
 * each rounded once to float, and evaluated by MaxDeflection against the pavement table. The
 * result is written through FloatText, or as "overflow" where no deflection comes back. The first
 * line that does not parse stops the whole run with its 1-based number.
 */
#include "ModelLines.h"

#include "FloatText.h"
#include "MaxDeflection.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace
{

constexpr std::string_view Blanks = " \t";

// The nearest single-precision value of a decimal text, rounded once. Past the
// float range from_chars reports no value, so the magnitude decides: beyond the
// largest float the nearest is an infinity, below the smallest it is a zero.
std::optional<float> SingleFromText(std::string_view text)
{
    // Only digits, points, exponent letters and signs pass, so texts such as "inf" or "nan", which
    // from_chars would accept, are refused here.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return std::nullopt;
    // from_chars takes no plus sign; one is allowed before the digits.
    if (text.front() == '+') {
        text.remove_prefix(1);
        // A second sign after the plus, as in "+-5", is refused; "++5" reaches from_chars, which
        // stops before the end and so fails below.
        if (text.empty() || text.front() == '-')
            return std::nullopt;
    }
    const char* end = text.data() + text.size();
    float value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Text left unread is refused, so "1.5.2" does not pass as 1.5.
    if (ptr != end)
        return std::nullopt;
    if (ec == std::errc())
        return value;
    if (ec != std::errc::result_out_of_range)
        return std::nullopt;
    // Out of float range, the text is reread wider only to learn its side. For example, "1e60"
    // gives 1e60 > 1, so +infinity, and "-1e-60" gives -0. A text beyond even long double's range
    // is refused.
    long double wide = 0;
    const auto [widePtr, wideEc] = std::from_chars(text.data(), end, wide);
    if (widePtr != end || wideEc != std::errc())
        return std::nullopt;
    const float magnitude = wide > 1 || wide < -1 ? std::numeric_limits<float>::infinity() : 0.0f;
    return wide < 0 ? -magnitude : magnitude;
}

std::optional<std::pair<float, float>> PairFromLine(std::string_view line)
{
    // An empty or all-blank line has no pair.
    const auto first = line.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    line.remove_prefix(first);
    // Trims trailing blanks, so "  3 50\t" becomes "3 50". find_last_not_of cannot fail here,
    // since a non-blank was already found.
    line.remove_suffix(line.size() - 1 - line.find_last_not_of(Blanks));

    // The first number ends at a blank or a comma; a lone number has no pair.
    const auto firstEnd = line.find_first_of(" \t,");
    if (firstEnd == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = line.substr(firstEnd);
    rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
    // At most one comma is taken, with blanks either side skipped, so "3 , 50" and "3,50" both
    // give 3 and 50. "3,,50" leaves ",50", which then fails.
    if (!rest.empty() && rest.front() == ',') {
        rest.remove_prefix(1);
        rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
    }
    const auto d = SingleFromText(line.substr(0, firstEnd));
    // rest is everything after the separator, so a third field, as in "3 50 7", makes the second
    // number fail.
    const auto vd = SingleFromText(rest);
    if (!d || !vd)
        return std::nullopt;
    return std::pair{*d, *vd};
}

}  // namespace

std::variant<std::string, ModelLinesError> ModelLines(std::string_view input, const PavementTable& table)
{
    std::string output;
    std::size_t lineNumber = 0;
    while (!input.empty()) {
        ++lineNumber;
        const auto lineEnd = input.find('\n');
        std::string_view line = input.substr(0, lineEnd);
        // A last line without a newline is taken whole. A final newline just ends the loop, so "3
        // 50\n" is one line, not two.
        input.remove_prefix(lineEnd == std::string_view::npos ? input.size() : lineEnd + 1);
        // Drops the carriage return of CRLF line ends before parsing.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);

        const auto numbers = PairFromLine(line);
        if (!numbers)
            return ModelLinesError{lineNumber, "expected two decimal numbers, D and Vd, separated by blanks or a comma"};
        const auto deflection = MaxDeflection(numbers->first, numbers->second, table);
        output += deflection ? FloatText(*deflection) : "overflow";
        output.push_back('\n');
    }
    return output;
}
