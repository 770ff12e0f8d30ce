#include "batch/FloatText.h"

#include "calculation/NumberText.h"

#include <algorithm>
#include <array>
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
// with three, so the trailing zeros of m give the fewest. The test is exact:
// x times 1000 is exact in double, and m / 1000 rounded once to double and
// once to single gives the same as rounding the decimal once, since
// 1000 < 2^29. The text is the fixed form, never longer than the exponent form
// here.
char* ShortDecimalText(float value, char* out)
{
    const double x = std::fabs(static_cast<double>(value));
    if (!(x >= 0.001 && x < 10000))
        return nullptr;
    // The nearest integer; a tie could not read back either way.
    auto m = static_cast<std::int64_t>(x * 1000 + 0.5);
    if (static_cast<float>(static_cast<double>(m) / 1000) != static_cast<float>(x))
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
