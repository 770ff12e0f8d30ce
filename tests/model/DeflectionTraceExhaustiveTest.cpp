/*
 * Checks that TraceMaxDeflection returns the same bits as MaxDeflection at every float speed from
 * 30 to 80 mph, on each grid offset row of both tables. Rows builds one case per row of a table,
 * and each case walks the speeds by bit pattern. The first mismatch stops the case and reports the
 * speed.
 */
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/DeflectionTrace.h"
#include "model/MaxDeflection.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace
{

struct CurveCase
{
    const PavementTable* table;
    std::size_t row;

    friend std::ostream& operator<<(std::ostream& out, const CurveCase& c)
    {
        // The row printed as its grid offset in feet: row 2 is 8 + 6 × 2 = 20 ft.
        return out << (c.table == &AsphaltTable ? "asphalt " : "concrete ") << 8 + 6 * c.row << " ft";
    }
};

class TraceOnTheCurves : public testing::TestWithParam<CurveCase>
{
};

// Every float speed from 30 to 80 mph on a grid offset, as the speed curve
// digests cover them: the tracer's result has the model's bits at each.
TEST_P(TraceOnTheCurves, EveryFloatSpeedFrom30To80)
{
    const CurveCase& c = GetParam();
    const auto offset = static_cast<float>(8 + 6 * c.row);
    // Stepping the bit pattern visits every positive float in the range, in ascending order.
    for (auto bits = std::bit_cast<std::uint32_t>(30.0f); bits <= std::bit_cast<std::uint32_t>(80.0f); ++bits) {
        const float speed = std::bit_cast<float>(bits);
        const auto traced = TraceMaxDeflection(offset, speed, *c.table).result;
        const auto expected = MaxDeflection(offset, speed, *c.table);
        // Both must give a value here; a missing result fails at once, before its bits would be
        // read.
        ASSERT_TRUE(traced && expected) << speed << " mph";
        // Compared as bit patterns, so even results that compare equal, such as zeros of opposite
        // sign, must match exactly.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*traced), std::bit_cast<std::uint32_t>(*expected)) << speed << " mph";
    }
}

std::vector<CurveCase> Rows(const PavementTable& table)
{
    std::vector<CurveCase> cases;
    // One case for each offset row the table defines.
    for (std::size_t row = 0; row < PavementTable::OffsetCount; ++row)
        cases.push_back({&table, row});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Asphalt, TraceOnTheCurves, testing::ValuesIn(Rows(AsphaltTable)));
INSTANTIATE_TEST_SUITE_P(Concrete, TraceOnTheCurves, testing::ValuesIn(Rows(ConcreteTable)));

}  // namespace
