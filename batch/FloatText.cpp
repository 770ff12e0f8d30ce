#include "batch/FloatText.h"

#include "calculation/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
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
    // The nearest integer; a tie could not read back either way.
    auto m = static_cast<std::int64_t>(x * 1000 + 0.5);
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
    std::array<char, 16> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), m).ptr;
    const auto count = static_cast<int>(end - digits.data());
    // Zeros before the digits of a value below 1: 5 with two decimals is 0.05.
    const int width = std::max(count, decimals + 1);
    for (int i = 0; i < width; ++i) {
        if (width - i == decimals)
            *out++ = '.';
        const int digit = i - (width - count);
        *out++ = digit < 0 ? '0' : digits[static_cast<std::size_t>(digit)];
    }
    return out;
}

}  // namespace

std::string FloatText(float value)
{
    NumberTextBuffer buffer{};
    char* end = ShortDecimalText(value, buffer.data());
    if (end == nullptr)
        end = NumberText::WriteShortest(value, buffer);
    return std::string(buffer.data(), end);
}
