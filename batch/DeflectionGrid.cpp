/*
 * Turns two FROM:TO:STEP ranges into a CSV table of MaxDeflection results. RangeValues parses and
 * checks each range into single-precision values. DeflectionGrid caps the cell count, then writes
 * a header row of speeds and one row per offset through a CsvWriter into a string.
 */
#include "batch/DeflectionGrid.h"

#include "batch/CsvWriter.h"
#include "batch/DecimalForm.h"
#include "batch/FloatText.h"
#include "calculation/NumberText.h"
#include "model/MaxDeflection.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace
{

std::optional<double> FiniteNumber(std::string_view text)
{
    // Only texts that DecimalForm accepts are read, and it refuses "inf" and "0x10".
    const std::optional<std::string> form = DecimalForm(text);
    if (!form)
        return std::nullopt;
    return NumberText::ReadDecimal(*form);
}

// Each value is FROM + i * STEP rounded once to single precision, so that no
// error builds up along the range; the small allowance keeps a TO that decimal
// steps should reach exactly (8:9:0.1) from being lost to rounding, and the
// last value never passes TO.
Result<std::vector<float>, DeflectionGridError> RangeValues(std::string_view name, std::string_view text)
{
    const auto refuse = [&](const std::string& why) {
        return Failure{DeflectionGridError{"--" + std::string(name) + " " + std::string(text) + ": " + why}};
    };
    const auto firstColon = text.find(':');
    // The second colon is searched for after the first; with no first colon the search starts at
    // the end and fails. A third colon lands in STEP's text, which DecimalForm then refuses
    // ("1:2:3:4").
    const auto secondColon = text.find(':', firstColon == std::string_view::npos ? text.size() : firstColon + 1);
    if (secondColon == std::string_view::npos)
        return refuse("expected FROM:TO:STEP");
    const auto from = FiniteNumber(text.substr(0, firstColon));
    const auto to = FiniteNumber(text.substr(firstColon + 1, secondColon - firstColon - 1));
    const auto step = FiniteNumber(text.substr(secondColon + 1));
    if (!from || !to || !step)
        return refuse("FROM, TO and STEP must be decimal numbers");
    if (*step <= 0)
        return refuse("STEP must be greater than zero");
    if (std::fabs(*from) > std::numeric_limits<float>::max() || std::fabs(*to) > std::numeric_limits<float>::max())
        return refuse("FROM and TO must lie within the single-precision range");
    if (*to < *from)
        return refuse("TO must not be below FROM");
    const double steps = (*to - *from) / *step;
    // An infinite quotient, from a very small STEP, fails this test and is refused as well.
    if (!(steps < static_cast<double>(MaxGridCells)))
        return refuse("more than " + std::to_string(MaxGridCells) + " values");
    // Rounding can leave the quotient just below a whole number: 9.9999999999 floors to 9 alone,
    // but with 1e-9 it becomes 10, giving 11 values with both ends included.
    const auto count = static_cast<std::size_t>(std::floor(steps + 1e-9)) + 1;
    std::vector<float> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        values.push_back(static_cast<float>(std::min(*from + static_cast<double>(i) * *step, *to)));
    return values;
}

}  // namespace

Result<std::string, DeflectionGridError> DeflectionGrid(std::string_view offsets, std::string_view speeds,
                                                        const PavementTable& table)
{
    auto rows = RangeValues("offsets", offsets);
    if (!rows)
        return Failure{rows.error()};
    auto columns = RangeValues("speeds", speeds);
    if (!columns)
        return Failure{columns.error()};
    const std::vector<float>& offsetValues = rows.value();
    const std::vector<float>& speedValues = columns.value();
    // Dividing rather than multiplying keeps this check from overflowing. speedValues is never
    // empty, since each range holds at least one value.
    if (offsetValues.size() > MaxGridCells / speedValues.size())
        return Failure{DeflectionGridError{"the grid would have more than " + std::to_string(MaxGridCells) + " cells"}};

    std::ostringstream text;
    CsvWriter writer(text);
    writer.field("offset");
    for (const float speed : speedValues)
        writer.field(FloatText(speed));
    writer.endRecord();
    for (const float offset : offsetValues) {
        writer.field(FloatText(offset));
        for (const float speed : speedValues) {
            const auto deflection = MaxDeflection(offset, speed, table);
            writer.field(deflection ? FloatText(*deflection) : "overflow");
        }
        writer.endRecord();
    }
    // Needed because endRecord writes out only once 64 KiB have gathered, so a smaller table would
    // otherwise stay in the writer's buffer.
    writer.flush();
    return std::move(text).str();
}
