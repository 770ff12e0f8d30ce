#include "model/SpeedPowers.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

namespace
{

// The reference: MPFR multiplies exactly at 128 bits (a float's fifth power has
// at most 120) and rounds each power once to double, to nearest, ties to even.
class ExactPowers
{
public:
    ExactPowers()
    {
        mpfr_init2(speed_, 24);
        mpfr_init2(power_, 128);
    }
    ~ExactPowers()
    {
        mpfr_clear(speed_);
        mpfr_clear(power_);
    }
    ExactPowers(const ExactPowers&) = delete;
    ExactPowers& operator=(const ExactPowers&) = delete;

    std::array<double, 4> of(float speed)
    {
        mpfr_set_flt(speed_, speed, MPFR_RNDN);
        mpfr_set(power_, speed_, MPFR_RNDN);
        std::array<double, 4> powers{};
        for (double& power : powers) {
            mpfr_mul(power_, power_, speed_, MPFR_RNDN);
            power = mpfr_get_d(power_, MPFR_RNDN);
        }
        return powers;
    }

private:
    mpfr_t speed_;
    mpfr_t power_;
};

// Compares every stride-th float from first to last (bit patterns, both ends
// included, infinities and NaNs skipped); returns the count of speeds checked
// and the first that differs.
struct Comparison
{
    std::uint64_t checked = 0;
    std::string firstDifference;
};

Comparison CompareFloats(std::uint32_t first, std::uint32_t last, std::uint32_t stride)
{
    ExactPowers exact;
    Comparison result;
    for (std::uint64_t bits = first; bits <= last; bits += stride) {
        const auto speed = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        if (!std::isfinite(speed)) {
            continue;
        }
        ++result.checked;
        const SpeedPowers power = PowersOfSpeed(speed);
        const std::array<double, 4> ours = {power.second, power.third, power.fourth, power.fifth};
        const std::array<double, 4> expected = exact.of(speed);
        if (ours != expected && result.firstDifference.empty()) {
            std::ostringstream text;
            text << std::hexfloat << "speed " << speed;
            for (std::size_t k = 0; k < ours.size(); ++k) {
                text << "\n  ^" << k + 2 << " " << ours[k] << " exact " << expected[k];
            }
            result.firstDifference = text.str();
        }
    }
    return result;
}

TEST(SpeedPowersExact, EveryFloatSpeedFrom30To80)
{
    const Comparison result =
        CompareFloats(std::bit_cast<std::uint32_t>(30.0f), std::bit_cast<std::uint32_t>(80.0f), 1);
    EXPECT_EQ(result.checked, 11'534'337u);
    EXPECT_EQ(result.firstDifference, "");
}

// Every 1021st bit pattern: both signs, subnormals, the largest floats.
TEST(SpeedPowersExact, SampleOfEveryFiniteFloat)
{
    const Comparison result = CompareFloats(0, 0xffffffff, 1021);
    EXPECT_GT(result.checked, 4'000'000u);
    EXPECT_EQ(result.firstDifference, "");
}

}  // namespace
