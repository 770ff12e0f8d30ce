/*
 * Checks that PowersOfSpeed gives the second to fifth powers of a float speed as doubles, each the
 * exact power rounded once. The parameterized cases cover several kinds of speed: one where a pow
 * one bit off would show, exact ties, a negative speed, the largest float, subnormals, signed
 * zeros and infinities. Further tests cover every whole number from -200 to 200 and a NaN.
 */
#include "model/SpeedPowers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

namespace
{

struct PowerCase
{
    const char* what;
    float speed;
    SpeedPowers expected;

    // Each case names itself in the gtest output through this operator.
    friend std::ostream& operator<<(std::ostream& out, const PowerCase& c) { return out << c.what; }
};

class SpeedPowersOf : public testing::TestWithParam<PowerCase>
{
};

TEST_P(SpeedPowersOf, AreTheNearestDoubles)
{
    const PowerCase& c = GetParam();
    const SpeedPowers power = PowersOfSpeed(c.speed);
    // Printed in hexfloat so a one-bit difference is visible.
    EXPECT_EQ(power.second, c.expected.second) << std::hexfloat << power.second;
    EXPECT_EQ(power.third, c.expected.third) << std::hexfloat << power.third;
    EXPECT_EQ(power.fourth, c.expected.fourth) << std::hexfloat << power.fourth;
    EXPECT_EQ(power.fifth, c.expected.fifth) << std::hexfloat << power.fifth;
    // EXPECT_EQ counts 0.0 and -0.0 as equal, so only this line catches a fifth power of -0.0 that
    // lost its sign.
    EXPECT_EQ(std::signbit(power.fifth), std::signbit(c.speed));
}

// Float infinity; it widens to double infinity in the expected powers.
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Expected values from exact rational arithmetic, rounded once to double.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedPowersOf,
    testing::Values(
        // MinGW-w64's pow gives a fifth power one bit too large here.
        PowerCase{"79.7658234",
                  79.7658234f,
                  {0x1.8da9629e8a9p+12, 0x1.ef9f3d40209a5p+18, 0x1.34db65f98a89bp+25, 0x1.80f0f084e3f0ep+31}},
        // The fifth powers of 1555/32 and 1553/32 lie halfway between two doubles.
        PowerCase{"tie rounding up to even",
                  48.59375f,
                  {0x1.272b48p+11, 0x1.c03af996p+16, 0x1.5454c741444p+22, 0x1.0267deca2e322p+28}},
        PowerCase{"tie rounding down to even",
                  48.53125f,
                  {0x1.266908p+11, 0x1.be80ca62p+16, 0x1.52956977904p+22, 0x1.00bf8c99ca428p+28}},
        PowerCase{
            "negative", -48.59375f, {0x1.272b48p+11, -0x1.c03af996p+16, 0x1.5454c741444p+22, -0x1.0267deca2e322p+28}},
        PowerCase{"largest float",
                  std::numeric_limits<float>::max(),
                  {0x1.fffffc000002p+255, 0x1.fffffa000006p+383, 0x1.fffff800000cp+511, 0x1.fffff6000014p+639}},
        PowerCase{"largest subnormal",
                  0x1.fffffcp-127f,
                  {0x1.fffff8000008p-253, 0x1.fffff4000018p-379, 0x1.fffff000003p-505, 0x1.ffffec00005p-631}},
        PowerCase{
            "smallest subnormal", std::numeric_limits<float>::denorm_min(), {0x1p-298, 0x1p-447, 0x1p-596, 0x1p-745}},
        PowerCase{"zero", 0.0f, {0.0, 0.0, 0.0, 0.0}}, PowerCase{"negative zero", -0.0f, {0.0, -0.0, 0.0, -0.0}},
        PowerCase{"infinity", Infinity, {Infinity, Infinity, Infinity, Infinity}},
        PowerCase{"negative infinity", -Infinity, {Infinity, -Infinity, Infinity, -Infinity}}));

// Whole-number speeds have exact powers: the curves at the grid speeds rest on them.
TEST(SpeedPowers, WholeNumbersAreExact)
{
    // At 200 the fifth power is 3.2e11, far below both the int64 limit and 2^53. So the integer
    // product and its double are exact, and any rounding in PowersOfSpeed would show.
    for (std::int64_t n = -200; n <= 200; ++n) {
        const SpeedPowers power = PowersOfSpeed(static_cast<float>(n));
        EXPECT_EQ(power.second, static_cast<double>(n * n)) << n;
        EXPECT_EQ(power.third, static_cast<double>(n * n * n)) << n;
        EXPECT_EQ(power.fourth, static_cast<double>(n * n * n * n)) << n;
        EXPECT_EQ(power.fifth, static_cast<double>(n * n * n * n * n)) << n;
    }
}

TEST(SpeedPowers, NotANumberStaysSo)
{
    // A NaN speed must give a NaN fifth power, not any number.
    EXPECT_TRUE(std::isnan(PowersOfSpeed(std::numeric_limits<float>::quiet_NaN()).fifth));
}

}  // namespace
