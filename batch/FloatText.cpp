#include "FloatText.h"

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
// for any other value. Every step is exact enough: x times 10^k is exact in
// double; m / 10^k is rounded once to double and once to single, which gives
// the same as rounding the decimal once since 10^k < 2^29; and in this range
// a single-precision value's neighbourhood is narrower than 0.001, so at most
// one k-decimal reads back as the value, the nearest, and the first k that
// gives one gives the fewest digits. The text is the fixed form, which is
// never longer than the exponent form here.
char* ShortDecimalText(float value, char* out)
{
    const double x = std::fabs(static_cast<double>(value));
    if (!(x >= 0.001 && x < 10000))
        return nullptr;
    double scale = 1;
    for (int k = 0; k <= 3; ++k, scale *= 10) {
        // The nearest integer; a tie could not read back either way.
        const auto m = static_cast<std::int64_t>(x * scale + 0.5);
        if (static_cast<float>(static_cast<double>(m) / scale) != static_cast<float>(x))
            continue;
        if (value < 0)
            *out++ = '-';
        std::array<char, 16> digits{};
        const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), m).ptr;
        const auto count = static_cast<int>(end - digits.data());
        // Zeros before the digits of a value below 1: 5 with two decimals is 0.05.
        const int width = std::max(count, k + 1);
        for (int i = 0; i < width; ++i) {
            if (width - i == k)
                *out++ = '.';
            const int digit = i - (width - count);
            *out++ = digit < 0 ? '0' : digits[static_cast<std::size_t>(digit)];
        }
        return out;
    }
    return nullptr;
}

}  // namespace

std::string FloatText(float value)
{
    std::array<char, 32> buffer{};
    char* end = ShortDecimalText(value, buffer.data());
    if (end == nullptr)
        end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}
