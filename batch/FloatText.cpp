#include "batch/FloatText.h"

#include "calculation/NumberText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace
{

// The shortest text of a value with at most three decimals and a magnitude
// from 0.001 to below 10000, as lane widths, offsets and their sums are
// typed, found without the general algorithm; the end of the text, or null
// for any other value. In this range neighbouring single-precision values lie
// less than 0.001 apart, so at most one decimal with three places reads back
// as the value: the nearest, m / 1000. Every decimal with fewer places is one
// with three, so the trailing zeros of m give the fewest. The test is exact
// and needs no division: m / 1000 reads back as the value when it lies
// between the midpoints to the value's neighbours (on one, when the value's
// last bit is 0, as ties go to even), and 1000 times a midpoint is exact in
// double. The text is the fixed form, never longer than the exponent form
// here.
char* ShortDecimalText(float value, char* out)
{
    const float magnitude = std::fabs(value);
    const double x = magnitude;
    if (!(x >= 0.001 && x < 10000))
        return nullptr;
    // The nearest integer, below 10^7 here; a tie could not read back either way.
    auto m = static_cast<std::uint32_t>(x * 1000 + 0.5);
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const double below = (x + static_cast<double>(std::bit_cast<float>(bits - 1))) * 500;
    const double above = (x + static_cast<double>(std::bit_cast<float>(bits + 1))) * 500;
    const auto decimal = static_cast<double>(m);
    const bool even = (bits & 1) == 0;
    if (!(decimal > below || (even && decimal == below)) || !(decimal < above || (even && decimal == above)))
        return nullptr;
    int decimals = 3;
    for (; decimals > 0 && m % 10 == 0; --decimals)
        m /= 10;
    if (value < 0)
        *out++ = '-';
    // Zeros before the digits of a value below 1: 5 with two decimals is 0.05.
    int digits = 1;
    for (std::uint32_t rest = m / 10; rest != 0; rest /= 10)
        ++digits;
    digits = std::max(digits, decimals + 1);
    // Written from the last digit back, straight into place.
    char* const end = out + digits + (decimals > 0 ? 1 : 0);
    char* at = end;
    for (int place = 0; place < digits; ++place) {
        if (place == decimals && decimals > 0)
            *--at = '.';
        *--at = static_cast<char>('0' + m % 10);
        m /= 10;
    }
    return end;
}

}  // namespace

char* WriteFloatText(float value, NumberTextBuffer& out)
{
    char* end = ShortDecimalText(value, out.data());
    return end != nullptr ? end : NumberText::WriteShortest(value, out);
}

std::string FloatText(float value)
{
    NumberTextBuffer buffer{};
    return std::string(buffer.data(), WriteFloatText(value, buffer));
}
