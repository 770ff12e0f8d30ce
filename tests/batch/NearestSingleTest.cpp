/*
 * Checks NearestSingle, which reads a plain decimal, with an optional sign, point and exponent,
 * straight to the nearest float, or gives no value. Results past the float range become infinity
 * and tiny ones round to zero, with the sign kept in both cases.
 */
#include "batch/NearestSingle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

struct ReadCase
{
    const char* text;
    float expected;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.text;
}

class NearestSingleReads : public testing::TestWithParam<ReadCase>
{
};

TEST_P(NearestSingleReads, ToTheNearestFloat)
{
    const auto value = NearestSingle(GetParam().text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, GetParam().expected);
    // Equality treats -0 and 0 as the same, so the sign bit is checked separately.
    EXPECT_EQ(std::signbit(*value), std::signbit(GetParam().expected));
}

constexpr float Infinity = std::numeric_limits<float>::infinity();

// Exponents far beyond any int, such as 1e99999, still give infinity or zero rather than a
// refusal.
INSTANTIATE_TEST_SUITE_P(
    Decimals, NearestSingleReads,
    testing::Values(ReadCase{"8", 8.0f}, ReadCase{"65.5", 65.5f}, ReadCase{"-3", -3.0f}, ReadCase{"+20", 20.0f},
                    ReadCase{"1e2", 100.0f}, ReadCase{"2.5E-1", 0.25f}, ReadCase{"-1E+2", -100.0f},
                    ReadCase{"1e400", Infinity}, ReadCase{"-1e-400", -0.0f}, ReadCase{"1e99999", Infinity},
                    ReadCase{"0.000001e-99999999999", 0.0f}, ReadCase{".5", 0.5f}, ReadCase{"5.", 5.0f},
                    // Just above the midpoint between 1 and the next float: a
                    // double lands on the midpoint itself and then rounds to 1.
                    ReadCase{"1.0000000596046447753906250001", std::nextafter(1.0f, 2.0f)},
                    ReadCase{"3.4028235e38", std::numeric_limits<float>::max()}, ReadCase{"1e39", Infinity},
                    ReadCase{"-1e39", -Infinity}, ReadCase{"1e-50", 0.0f}, ReadCase{"-1e-50", -0.0f},
                    ReadCase{"1e-45", std::numeric_limits<float>::denorm_min()}));

class NearestSingleRefuses : public testing::TestWithParam<const char*>
{
};

TEST_P(NearestSingleRefuses, WhatIsNoDecimal)
{
    EXPECT_FALSE(NearestSingle(GetParam()).has_value());
}

// Leading or trailing blanks, inf and nan, hex, a comma, a doubled sign and an exponent with no
// digits are all refused.
INSTANTIATE_TEST_SUITE_P(Texts, NearestSingleRefuses,
                         testing::Values("", "+", "-", ".", "e5", "abc", "inf", "nan", "0x10", "1,5", "1 ", " 1", "+-1",
                                         "++1", "--1", "1e", "1.2.3", "1e+", "1e5x"));

}  // namespace
