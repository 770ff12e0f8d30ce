/*
 * Turns a text of "D Vd" lines into one output line each: PairFromLine reads the two numbers,
 * MaxDeflection computes the result with the given table, and FloatText writes it. Lines are split
 * on '\n' and lose a trailing '\r'. The line count includes blank lines, so an error names the
 * line as an editor numbers it. The first malformed line ends the run and returns that number.
 */
#include "batch/ModelLines.h"

#include "batch/FloatText.h"
#include "batch/NearestSingle.h"
#include "model/MaxDeflection.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace
{

constexpr std::string_view Blanks = " \t";

std::optional<std::pair<float, float>> PairFromLine(std::string_view line)
{
    const auto first = line.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    line.remove_prefix(first);
    // Cuts the trailing blanks; find_last_not_of cannot be npos here, since a non-blank was found
    // above, so " 3 4 " becomes "3 4".
    line.remove_suffix(line.size() - 1 - line.find_last_not_of(Blanks));

    // The first number ends at a blank or a comma; a line holding a single number has neither and
    // is refused.
    const auto firstEnd = line.find_first_of(" \t,");
    if (firstEnd == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = line.substr(firstEnd);
    rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
    // One comma may stand between the numbers, with blanks on either side: "3 , 4" leaves rest as
    // "4". A second comma stays in rest, and NearestSingle then refuses it.
    if (!rest.empty() && rest.front() == ',') {
        rest.remove_prefix(1);
        rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
    }
    const auto d = NearestSingle(line.substr(0, firstEnd));
    const auto vd = NearestSingle(rest);
    if (!d || !vd)
        return std::nullopt;
    return std::pair{*d, *vd};
}

}  // namespace

Result<std::string, ModelLinesError> ModelLines(std::string_view input, const PavementTable& table)
{
    std::string output;
    std::size_t lineNumber = 0;
    while (!input.empty()) {
        ++lineNumber;
        const auto lineEnd = input.find('\n');
        std::string_view line = input.substr(0, lineEnd);
        input.remove_prefix(lineEnd == std::string_view::npos ? input.size() : lineEnd + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A blank line, as an editor leaves at the end, holds no pair.
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;

        const auto numbers = PairFromLine(line);
        if (!numbers)
            return Failure{
                ModelLinesError{lineNumber, "expected two decimal numbers, D and Vd, separated by blanks or a comma"}};
        const auto deflection = MaxDeflection(numbers->first, numbers->second, table);
        // When MaxDeflection gives no value, the line reads "overflow" instead of a number.
        output += deflection ? FloatText(*deflection) : "overflow";
        output.push_back('\n');
    }
    return output;
}
