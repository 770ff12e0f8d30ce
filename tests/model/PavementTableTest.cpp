/*
 * Checks the step arrays precomputed in each pavement table. Each step between neighbouring grid
 * values must be the double nearest their decimal difference, found by counting hundredths;
 * subtracting the two doubles need not land on that value. Some known steps and the upper-band
 * flags are pinned as well.
 */
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

// The grid value as a whole number of hundredths, read from its two-place text.
long long Hundredths(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    // Fails the test when the value is not the double read back from its two-place text. The count
    // is still returned so the other checks go on.
    EXPECT_EQ(std::strtod(text, nullptr), value) << "not a two-place decimal: " << value;
    // For 2.16 the text is "2.16" and the count is 216.
    return std::llround(std::strtod(text, nullptr) * 100);
}

// The double nearest a count of hundredths, through its decimal text.
double FromHundredths(long long hundredths)
{
    // 216 becomes "216e-2", which strtod reads as the double nearest 2.16.
    const std::string text = std::to_string(hundredths) + "e-2";
    return std::strtod(text.c_str(), nullptr);
}

double ExpectedStep(double upper, double lower)
{
    return FromHundredths(Hundredths(upper) - Hundredths(lower));
}

class PavementSteps : public testing::TestWithParam<const PavementTable*>
{
};

TEST_P(PavementSteps, EveryStepIsTheNearestDoubleOfTheDecimalDifference)
{
    const PavementTable& t = *GetParam();
    for (std::size_t i = 0; i < PavementTable::OffsetCount; ++i) {
        SCOPED_TRACE(i);
        // The last offset row has no row above it, so only its speed steps are checked.
        if (i + 1 < PavementTable::OffsetCount) {
            for (std::size_t j = 0; j < PavementTable::SpeedCount; ++j) {
                EXPECT_EQ(t.offsetSteps[i][j], ExpectedStep(t.grid[i + 1][j], t.grid[i][j])) << j;
            }
        }
        // The low step spans the first two speed columns, and the high step the last two.
        EXPECT_EQ(t.lowSpeedSteps[i], ExpectedStep(t.grid[i][1], t.grid[i][0]));
        EXPECT_EQ(t.highSpeedSteps[i], ExpectedStep(t.grid[i][5], t.grid[i][4]));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, PavementSteps, testing::Values(&AsphaltTable, &ConcreteTable));

using Row = std::array<double, PavementTable::SpeedCount>;

TEST(PavementSteps, KnownSteps)
{
    EXPECT_EQ(AsphaltTable.offsetSteps[0], (Row{2.16, 1.56, 2.39, 2.39, 1.3, 2.33}));
    EXPECT_EQ(AsphaltTable.offsetSteps[8], (Row{0.45, 0.62, 0.28, 0.78, 0.45, 0.65}));
    EXPECT_EQ(AsphaltTable.lowSpeedSteps[0], 2.86);
    EXPECT_EQ(AsphaltTable.highSpeedSteps[0], 3.4);
    EXPECT_EQ(AsphaltTable.lowSpeedSteps[9], 3.99);
    EXPECT_EQ(AsphaltTable.highSpeedSteps[9], 3.46);

    EXPECT_EQ(ConcreteTable.offsetSteps[0], (Row{1.75, 1.97, 2.12, 2.35, 1.56, 2.65}));
    EXPECT_EQ(ConcreteTable.lowSpeedSteps[0], 0.77);
    EXPECT_EQ(ConcreteTable.highSpeedSteps[0], 1.54);
    EXPECT_EQ(ConcreteTable.highSpeedSteps[9], 2.19);
}

TEST(PavementTables, UpperBandRule)
{
    EXPECT_TRUE(AsphaltTable.upperBandSingleRounding);
    EXPECT_FALSE(ConcreteTable.upperBandSingleRounding);
}

}  // namespace
