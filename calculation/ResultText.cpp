#include "calculation/ResultText.h"

#include "calculation/NumberText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace
{

// The result text of a float whose seven-digit rounding lies from 1E-04 up to
// below 1E+07, in its plain form with '.' as the point, written at out; the
// end, or null for any other value. The float is m × 2^e exactly, so v × 10^k
// is the integer m × 10^k shifted right by -e, and rounding it to an integer
// ties to even is exact: the seven digits come from integers alone.
char* SevenDigitsOfSingle(float value, char* out)
{
    const float magnitude = std::fabs(value);
    if (!(magnitude >= 5e-5f && magnitude < 1e7f))
        return nullptr;
    const auto bits = std::bit_cast<std::uint32_t>(magnitude);
    const std::uint64_t m = (bits & 0x7FFFFFu) | 0x800000u;
    const int shift = 150 - static_cast<int>(bits >> 23);  // magnitude = m / 2^shift
    if (shift <= 0 || shift >= 63)
        return nullptr;
    constexpr std::uint64_t powers[] = {1,       10,       100,       1000,       10000,       100000,
                                        1000000, 10000000, 100000000, 1000000000, 10000000000, 100000000000};
    const auto rounded = [&](int k) {
        const std::uint64_t n = m * powers[k];
        std::uint64_t q = n >> shift;
        const std::uint64_t rest = n & ((std::uint64_t{1} << shift) - 1);
        const std::uint64_t half = std::uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0))
            ++q;
        return q;
    };
    // A first guess of the decimals that give seven digits, from the binary
    // exponent times log10(2) (1233 / 4096), then put right.
    int k = 6 - ((static_cast<int>(bits >> 23) - 127) * 1233 >> 12);
    if (k < 0 || k > 11)
        return nullptr;
    std::uint64_t q = rounded(k);
    while (q >= 10000000 && k > 0)
        q = rounded(--k);
    while (q < 1000000 && k < 11)
        q = rounded(++k);
    if (q < 1000000 || q >= 10000000)
        return nullptr;
    const int exponent = 6 - k;  // of the leading digit
    if (exponent < -4 || exponent >= 7)
        return nullptr;
    char digits[7];
    for (int i = 6; i >= 0; --i, q /= 10)
        digits[i] = static_cast<char>('0' + q % 10);
    int last = 6;  // the last digit kept: trailing zeros of the fraction go
    while (last > exponent && last > 0 && digits[last] == '0')
        --last;
    if (value < 0)
        *out++ = '-';
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int z = -1; z > exponent; --z)
            *out++ = '0';
        for (int i = 0; i <= last; ++i)
            *out++ = digits[i];
        return out;
    }
    for (int i = 0; i <= last; ++i) {
        if (i == exponent + 1)
            *out++ = '.';
        *out++ = digits[i];
    }
    return out;
}

// The text from begin to end with decimalSeparator for '.' and 'E' for 'e'.
std::string WithSeparator(const char* begin, const char* end, std::string_view decimalSeparator)
{
    std::string text;
    text.reserve(static_cast<std::size_t>(end - begin) + decimalSeparator.size());
    for (const char* c = begin; c != end; ++c) {
        if (*c == '.')
            text += decimalSeparator;
        else if (*c == 'e')
            text += 'E';
        else
            text += *c;
    }
    return text;
}

}  // namespace

std::string ResultText(float value, std::string_view decimalSeparator)
{
    NumberTextBuffer buffer;
    const char* end = WriteResultText(value, buffer);
    // With a point the text stands as written.
    if (decimalSeparator == ".")
        return std::string(static_cast<const char*>(buffer.data()), end);
    return WithSeparator(buffer.data(), end, decimalSeparator);
}

char* WriteResultText(float value, NumberTextBuffer& out)
{
    // Most results take the plain form, found without the general algorithm.
    if (char* end = SevenDigitsOfSingle(value, out.data()))
        return end;
    if (value == 0) {
        out[0] = '0';
        return out.data() + 1;
    }
    char* const end = NumberText::WriteSevenDigits(value, out);
    std::replace(out.data(), end, 'e', 'E');
    return end;
}

std::string SevenDigitText(double exact, std::string_view decimalSeparator)
{
    // Zero of either sign reads "0".
    if (exact == 0)
        return "0";
    // The general form rounds once, exactly, and takes the exponent form
    // outside 1E-04 to 1E+07, without trailing zeros, as the result text does.
    NumberTextBuffer buffer;
    return WithSeparator(buffer.data(), NumberText::WriteSevenDigits(exact, buffer), decimalSeparator);
}
