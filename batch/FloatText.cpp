#include "batch/FloatText.h"

#include "calculation/NumberText.h"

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
    if (value < 0)
        *out++ = '-';
    // The whole part, below 10^4 here, then the three decimals without their
    // trailing zeros: a few fixed steps, where a loop per digit divided again
    // and again. A value below 1 keeps its 0: 5 with two decimals is 0.05.
    const std::uint32_t whole = m / 1000;
    const std::uint32_t fraction = m % 1000;
    if (whole >= 1000)
        *out++ = static_cast<char>('0' + whole / 1000);
    if (whole >= 100)
        *out++ = static_cast<char>('0' + whole / 100 % 10);
    if (whole >= 10)
        *out++ = static_cast<char>('0' + whole / 10 % 10);
    *out++ = static_cast<char>('0' + whole % 10);
    if (fraction == 0)
        return out;
    out[0] = '.';
    out[1] = static_cast<char>('0' + fraction / 100);
    out[2] = static_cast<char>('0' + fraction / 10 % 10);
    out[3] = static_cast<char>('0' + fraction % 10);
    return out + (fraction % 10 != 0 ? 4 : fraction % 100 != 0 ? 3 : 2);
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
