#include "model/SpeedPowers.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace
{

// A 128-bit unsigned integer as two 64-bit halves.
struct Wide
{
    std::uint64_t high;
    std::uint64_t low;
};

// The full product of two 64-bit integers from 32-bit halves, in standard C++.
Wide MultiplyWide(std::uint64_t a, std::uint64_t b)
{
    constexpr std::uint64_t half = 0xffffffff;
    const std::uint64_t lowLow = (a & half) * (b & half);
    const std::uint64_t lowHigh = (a & half) * (b >> 32);
    const std::uint64_t highLow = (a >> 32) * (b & half);
    const std::uint64_t highHigh = (a >> 32) * (b >> 32);
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & half) + (highLow & half);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & half)};
}

// v^5 for a finite nonzero v. With v = m 2^e and a 24-bit integer m, m^5 has up
// to 120 bits: it is formed exactly in integers and rounded once to 53 bits.
// Every such power lies well inside the range of normal doubles.
double FifthPower(float v)
{
    const auto bits = std::bit_cast<std::uint32_t>(v);
    const auto biasedExponent = static_cast<int>((bits >> 23) & 0xff);
    std::uint64_t m = bits & 0x7fffff;
    int e = 0;
    if (biasedExponent == 0) {
        const int shift = std::countl_zero(static_cast<std::uint32_t>(m)) - 8;  // subnormal: move the top bit to bit 23
        m <<= shift;
        e = -149 - shift;
    } else {
        m |= 0x800000;
        e = biasedExponent - 150;
    }

    // m^5 = high 2^64 + low, in [2^115, 2^120): high has 8 to 12 leading zeros.
    const std::uint64_t square = m * m;
    const Wide fourth = MultiplyWide(square, square);
    const Wide lowTimesM = MultiplyWide(fourth.low, m);
    const std::uint64_t high = fourth.high * m + lowTimesM.high;
    const std::uint64_t low = lowTimesM.low;

    // The top 64 bits, and whether any bit below them is set.
    const int leadingZeros = std::countl_zero(high);
    const std::uint64_t top = (high << leadingZeros) | (low >> (64 - leadingZeros));
    const bool lowerBitsSet = (low << leadingZeros) != 0;

    // Keep 53 bits; round the 11 below them (and the rest) to nearest, ties to even.
    std::uint64_t significand = top >> 11;
    const std::uint64_t dropped = top & 0x7ff;
    constexpr std::uint64_t halfway = 0x400;
    if (dropped > halfway || (dropped == halfway && (lowerBitsSet || (significand & 1) != 0))) {
        ++significand;
    }
    // m^5 is about significand 2^(75 - leadingZeros). The significand's leading
    // bit adds one to the exponent field, and so would a carry out of rounding.
    const int exponent = 5 * e + 75 - leadingZeros;
    const std::uint64_t sign = static_cast<std::uint64_t>(bits >> 31) << 63;
    return std::bit_cast<double>(sign | ((static_cast<std::uint64_t>(exponent + 1074) << 52) + significand));
}

}  // namespace

SpeedPowers PowersOfSpeed(float speed)
{
    // A float has 24 significant bits, so V^2 is exact in double, and V^3 and V^4
    // are each one correctly rounded product.
    const double v = speed;
    const double second = v * v;
    const double third = second * v;
    const double fourth = second * second;
    const bool exact = !std::isfinite(speed) || speed == 0;  // zero, infinity and NaN need no rounding
    return {second, third, fourth, exact ? fourth * v : FifthPower(speed)};
}
