/*
 * Checks MaxDeflection against known results for both pavement tables, then the effect of each
 * table's upper-band rounding rule, then the inputs that overflow. Each ResultCase pins the
 * seven-digit text that ResultText prints and, where given, the exact float. Many cases sit one
 * float beside a grid offset (8 and 62 ft) or a grid speed (30 and 80 mph). At exactly 8 ft and 30
 * mph asphalt gives 22.99916, while the float just above or below 8 ft gives 23, so these cases
 * show which side of a grid value each branch takes.
 */
#include "model/MaxDeflection.h"
#include "calculation/ResultText.h"
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace
{

// The next float toward positive infinity. With Below, it probes the input one unit in the last
// place beside a grid value.
float Above(float x)
{
    return std::nextafter(x, std::numeric_limits<float>::infinity());
}
float Below(float x)
{
    return std::nextafter(x, -std::numeric_limits<float>::infinity());
}

struct ResultCase
{
    const PavementTable* table;
    float d;
    float vd;
    std::string text;            // seven significant digits, as shown
    // When set, the float must match bit for bit. This catches a change too small to show in seven
    // digits, such as 28.020004 against 28.02.
    std::optional<float> exact;  // where the value itself is known

    friend std::ostream& operator<<(std::ostream& out, const ResultCase& c)
    {
        // Any table other than AsphaltTable prints as concrete.
        return out << (c.table == &AsphaltTable ? "asphalt" : "concrete") << " D=" << c.d << " Vd=" << c.vd;
    }
};

class MaxDeflectionResult : public testing::TestWithParam<ResultCase>
{
};

TEST_P(MaxDeflectionResult, MatchesKnownValue)
{
    const ResultCase& c = GetParam();
    const std::optional<float> result = MaxDeflection(c.d, c.vd, *c.table);
    // An empty result means an overflow, so ASSERT ends this case there instead of dereferencing
    // it.
    ASSERT_TRUE(result.has_value());
    // The second argument is the decimal separator.
    EXPECT_EQ(ResultText(*result, "."), c.text);
    if (c.exact) {
        EXPECT_EQ(*result, *c.exact);
    }
}

const PavementTable* const A = &AsphaltTable;
const PavementTable* const C = &ConcreteTable;

// At 11 ft, which is no grid offset, the floats beside 30 mph give the same 24.08 as 30 itself,
// unlike at 8 ft.
INSTANTIATE_TEST_SUITE_P(
    Asphalt, MaxDeflectionResult,
    testing::Values(ResultCase{A, 8, 30, "22.99916", {}}, ResultCase{A, Above(8), 30, "23", 23.0f},
                    ResultCase{A, Below(8), 30, "23", 23.0f}, ResultCase{A, 8, Below(30), "23", {}},
                    ResultCase{A, 8, 80, "39.00939", 39.00939f}, ResultCase{A, 8, Above(80), "39.12", {}},
                    ResultCase{A, 8, 80.1f, "39.154", 39.154f}, ResultCase{A, 8, 20, "20.14", 20.14f},
                    ResultCase{A, 8, 0, "14.42", 14.42f}, ResultCase{A, 62, 90, "53.64", 53.64f},
                    ResultCase{A, 62, 30, "31.86922", {}}, ResultCase{A, Below(62), 30, "31.87", {}},
                    ResultCase{A, Above(62), 30, "31.87", {}}, ResultCase{A, 10, 35, "25.05", 25.05f},
                    ResultCase{A, 11, 30, "24.08", 24.08f}, ResultCase{A, 11, Below(30), "24.08", {}},
                    ResultCase{A, 11, Above(30), "24.08", {}}, ResultCase{A, 5, 35, "23.5", 23.5f},
                    ResultCase{A, -10, 50, "20.87", 20.87f}, ResultCase{A, 65, 35, "34.1325", 34.1325f},
                    ResultCase{A, 65, 20, "28.02", 28.020004f}, ResultCase{A, 65, 40, "36.17", 36.17f},
                    ResultCase{A, 100, 60, "49.5", 49.5f}, ResultCase{A, 35, 72.5f, "42.905", 42.905f},
                    ResultCase{A, 0, 0, "9.14", 9.14f},
                    // A fifth power one bit too large, as MinGW-w64's pow gives, makes this 49.6215172.
                    ResultCase{A, 56, 79.7658234f, "49.62152", 49.621521f}));

// Concrete follows the same pattern: 8 ft at 30 mph gives 16.64115, yet the float below 30 mph or
// beside 8 ft gives 16.68.
INSTANTIATE_TEST_SUITE_P(
    Concrete, MaxDeflectionResult,
    testing::Values(ResultCase{C, 8, 30, "16.64115", {}}, ResultCase{C, 8, Below(30), "16.68", 16.68f},
                    ResultCase{C, 8, 29.9f, "16.6723", 16.6723f}, ResultCase{C, Above(8), 30, "16.68", 16.68f},
                    ResultCase{C, Below(8), 30, "16.68", 16.68f}, ResultCase{C, 8, 50, "19.82151", {}},
                    ResultCase{C, 14, 60, "24.2302", {}}, ResultCase{C, 20, 55, "24.49676", {}},
                    ResultCase{C, 8, 20, "15.91", 15.91f}, ResultCase{C, 8, 80, "25.77885", {}},
                    ResultCase{C, 8, Above(80), "25.74", {}}, ResultCase{C, 8, 85, "26.51", 26.51f},
                    ResultCase{C, 62, 90, "39.53", 39.53f}, ResultCase{C, 62, 30, "25.55008", {}},
                    ResultCase{C, Below(62), 30, "25.55", 25.55f}, ResultCase{C, Above(62), 30, "25.55", 25.55f},
                    ResultCase{C, 11, 35, "17.995", 17.995f}, ResultCase{C, 17, 75, "27.9275", 27.9275f},
                    ResultCase{C, 35, 72.5f, "32.57375", 32.57375f}, ResultCase{C, 5, 35, "16.135", 16.135f},
                    ResultCase{C, -10, 50, "13.85", 13.85f}, ResultCase{C, 65, 35, "25.9925", 25.9925f},
                    ResultCase{C, 65, 20, "24.77", 24.77f}, ResultCase{C, 100, 60, "33.44667", {}},
                    ResultCase{C, 75, 20, "24.33667", {}}, ResultCase{C, 69, 39.1f, "26.57352", {}}));

// The upper-band single rounding rule alone moves these results by one unit in
// the last place, so each table is run again with its rule flipped.
PavementTable WithUpperBandRounding(const PavementTable& table, bool rounding)
{
    // Works on a copy so the shared table, which every other test uses, keeps its own rule.
    PavementTable copy = table;
    copy.upperBandSingleRounding = rounding;
    return copy;
}

TEST(MaxDeflectionUpperBand, RuleDecidesTheLastDigit)
{
    const PavementTable asphaltWithout = WithUpperBandRounding(AsphaltTable, false);
    const PavementTable concreteWith = WithUpperBandRounding(ConcreteTable, true);

    // Asphalt applies the rule by default. Without it, 65 ft at 20 mph gives 28.02 rather than
    // 28.020004.
    EXPECT_EQ(*MaxDeflection(65, 20, asphaltWithout), 28.02f);
    EXPECT_EQ(*MaxDeflection(65, 20, AsphaltTable), 28.020004f);
    // Concrete lacks the rule by default. With it, the last shown digit drops by one: 24.33667
    // becomes 24.33666 and 26.57352 becomes 26.57351.
    EXPECT_EQ(ResultText(*MaxDeflection(75, 20, concreteWith), "."), "24.33666");
    EXPECT_EQ(ResultText(*MaxDeflection(69, 39.1f, concreteWith), "."), "26.57351");
}

// A value that only a single-precision infinity could hold ends in an
// overflow instead of a result.
TEST(MaxDeflectionOverflow, AbsurdInputsGiveNoResult)
{
    const float largest = std::numeric_limits<float>::max();
    // Both inputs at 1e30, or both at the largest float, give no result in either table.
    EXPECT_FALSE(MaxDeflection(1e30f, 1e30f, AsphaltTable).has_value());
    EXPECT_FALSE(MaxDeflection(1e30f, 1e30f, ConcreteTable).has_value());
    EXPECT_FALSE(MaxDeflection(-1e30f, -1e30f, AsphaltTable).has_value());
    EXPECT_FALSE(MaxDeflection(largest, largest, ConcreteTable).has_value());
    // One extreme input with the other ordinary still yields a value, whichever of the two is
    // extreme.
    EXPECT_TRUE(MaxDeflection(8, -largest, AsphaltTable).has_value());
    EXPECT_TRUE(MaxDeflection(1e30f, 50, AsphaltTable).has_value());
    EXPECT_TRUE(MaxDeflection(8, 1e30f, AsphaltTable).has_value());
}

}  // namespace
