#pragma once

#include <cstdint>

// A finite, nonzero number rounded once, exactly, to seven significant digits
// (ties to even): the digits as an integer from 1000000 to 9999999, the power
// of ten of the first, and the sign. The result text writes these digits; a
// surface that must not use the exponent form lays them out itself.
struct SevenDigits
{
    std::uint32_t digits = 0;
    int exponent = 0;
    bool negative = false;
};

// Any finite, nonzero double, from the smallest subnormal to the largest.
SevenDigits SevenDigitsOf(double value);
