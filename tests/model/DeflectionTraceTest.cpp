/*
 * Checks that TraceMaxDeflection gives the same result bits as MaxDeflection over the random input
 * sets the model's digests use. It also checks that the trace names the rule, offset index,
 * profile reading and speed index that apply at hand-picked edge cases. Bits turns an optional
 * result into one integer, so a missing result compares like any other.
 */
#include "model/DeflectionTrace.h"
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/MaxDeflection.h"
#include "tests/model/DigestInputs.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>

namespace
{

std::uint64_t Bits(std::optional<float> value)
{
    // An empty result maps to 2^32, which no 32-bit pattern can equal, so it only matches another
    // empty result.
    return value ? std::bit_cast<std::uint32_t>(*value) : 0x1'0000'0000;
}

struct RandomCase
{
    Inputs inputs;
    const PavementTable* table;

    friend std::ostream& operator<<(std::ostream& out, const RandomCase& c)
    {
        // Indexed by the Inputs value, so this array must follow that enum's order.
        constexpr const char* names[] = {"grid offsets", "everyday", "any floats"};
        return out << names[static_cast<int>(c.inputs)] << (c.table == &AsphaltTable ? ", asphalt" : ", concrete");
    }
};

class TraceOnTheDigestSet : public testing::TestWithParam<RandomCase>
{
};

// The model's random digest sets, each input compared on its own.
TEST_P(TraceOnTheDigestSet, GivesTheModelsBits)
{
    const RandomCase& c = GetParam();
    // Seeded the same for every case, so each run draws the same inputs, and asphalt and concrete
    // see the same draws within a set.
    std::mt19937_64 random(20240615);
    for (int n = 0; n < InputsPerSet; ++n) {
        const Input input = Draw(c.inputs, random);
        const auto expected = MaxDeflection(input.offset, input.speed, *c.table);
        const auto traced = TraceMaxDeflection(input.offset, input.speed, *c.table).result;
        ASSERT_EQ(Bits(traced), Bits(expected)) << input.offset << " ft, " << input.speed << " mph";
    }
}

const PavementTable* const A = &AsphaltTable;
const PavementTable* const C = &ConcreteTable;

INSTANTIATE_TEST_SUITE_P(Random, TraceOnTheDigestSet,
                         testing::Values(RandomCase{Inputs::GridOffsets, A}, RandomCase{Inputs::GridOffsets, C},
                                         RandomCase{Inputs::Everyday, A}, RandomCase{Inputs::Everyday, C},
                                         RandomCase{Inputs::AnyFloats, A}, RandomCase{Inputs::AnyFloats, C}));

// Each rule, named where it applies: the method's own edge cases.
struct RuleCase
{
    const PavementTable* table;
    float offset;
    float speed;
    DeflectionRule rule;
    std::size_t index;       // the grid offset or the band
    ProfileReading reading;  // off the grid only
    std::size_t speedIndex;  // j of the reading at or between grid speeds
};

class TraceRule : public testing::TestWithParam<RuleCase>
{
};

TEST_P(TraceRule, NamesTheRuleThatApplies)
{
    const RuleCase& c = GetParam();
    const DeflectionTrace trace = TraceMaxDeflection(c.offset, c.speed, *c.table);
    EXPECT_EQ(trace.rule, c.rule);
    // SpeedCurve and the two straight-line rules apply exactly on a grid offset, where no profile
    // is read.
    const bool onGrid = c.rule == DeflectionRule::SpeedCurve || c.rule == DeflectionRule::LineAbove80 ||
                        c.rule == DeflectionRule::LineBelow30;
    // Only the grid rules and Band record an offset index; the outer bands have none to check.
    if (onGrid || c.rule == DeflectionRule::Band) {
        EXPECT_EQ(trace.offsetIndex, c.index);
    }
    if (!onGrid) {
        EXPECT_EQ(trace.reading, c.reading);
        // A speed index is checked only when the reading lands on a grid speed or between two.
        if (c.reading == ProfileReading::AtGridSpeed || c.reading == ProfileReading::Between) {
            EXPECT_EQ(trace.speedIndex, c.speedIndex);
        }
    }
    // Whatever the rule, the traced result must carry the model's exact bits.
    EXPECT_EQ(Bits(trace.result), Bits(MaxDeflection(c.offset, c.speed, *c.table)));
}

// The next float above 8, just off the first grid offset, so the first band (index 0) applies.
const float Above8 = std::nextafter(8.0f, 9.0f);

INSTANTIATE_TEST_SUITE_P(
    Rules, TraceRule,
    testing::Values(RuleCase{A, 8, 30, DeflectionRule::SpeedCurve, 0, {}, 0},
                    RuleCase{A, 62, 80, DeflectionRule::SpeedCurve, 9, {}, 0},
                    RuleCase{A, 8, std::nextafter(80.0f, 81.0f), DeflectionRule::LineAbove80, 0, {}, 0},
                    RuleCase{C, 20, 29.5f, DeflectionRule::LineBelow30, 2, {}, 0},
                    RuleCase{A, Above8, 30, DeflectionRule::Band, 0, ProfileReading::AtGridSpeed, 0},
                    RuleCase{A, 35, 72.5f, DeflectionRule::Band, 4, ProfileReading::Between, 4},
                    RuleCase{A, 5, 35, DeflectionRule::LowerBand, 0, ProfileReading::Between, 0},
                    RuleCase{C, -10, 20, DeflectionRule::LowerBand, 0, ProfileReading::Below30, 0},
                    RuleCase{A, 65, 35, DeflectionRule::UpperBand, 0, ProfileReading::Between, 0},
                    RuleCase{C, 100, 90, DeflectionRule::UpperBand, 0, ProfileReading::Above80, 0}));

}  // namespace
