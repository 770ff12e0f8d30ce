#include "calculation/NumberTextCLibrary.h"

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <type_traits>

namespace
{

// The calling thread reads and writes numbers in the C locale while it
// lives; the program's own locale (a decimal comma, say) is left alone.
class CLocaleScope
{
public:
    CLocaleScope()
        : previous_(uselocale(CLocale()))
    {
    }
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t CLocale()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }

    locale_t previous_;
};

// A decimal as significant digits and the power of ten of the first one.
struct Decimal
{
    std::string digits;
    int exponent = 0;
};

// printf's "%.*e" text ("d.ddde+XX") taken apart.
Decimal FromExponentForm(const char* text)
{
    Decimal decimal;
    const char* c = text;
    for (; *c != 'e'; ++c) {
        if (*c != '.')
            decimal.digits += *c;
    }
    decimal.exponent = static_cast<int>(std::strtol(c + 1, nullptr, 10));
    return decimal;
}

// The next decimal up with as many digits: 1.99 gives 2.00.
Decimal NextUp(Decimal decimal)
{
    std::size_t at = decimal.digits.size();
    while (at > 0 && decimal.digits[at - 1] == '9')
        decimal.digits[--at] = '0';
    if (at == 0) {
        decimal.digits.insert(decimal.digits.begin(), '1');
        ++decimal.exponent;
    } else {
        ++decimal.digits[at - 1];
    }
    return decimal;
}

Decimal WithoutTrailingZeros(Decimal decimal)
{
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0')
        decimal.digits.pop_back();
    return decimal;
}

template <typename Real>
bool ReadsBackAs(const Decimal& decimal, Real value)
{
    const std::string text =
        decimal.digits + "e" + std::to_string(decimal.exponent - static_cast<int>(decimal.digits.size()) + 1);
    if constexpr (std::is_same_v<Real, float>)
        return std::strtof(text.c_str(), nullptr) == std::fabs(value);
    else
        return std::strtod(text.c_str(), nullptr) == std::fabs(value);
}

std::string ExponentText(const Decimal& decimal)
{
    std::string text(1, decimal.digits[0]);
    if (decimal.digits.size() > 1)
        text += '.' + decimal.digits.substr(1);
    text += decimal.exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(decimal.exponent);
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

// An integral value in the fixed form is written exactly, as printf's "%.0f"
// writes it: the shortest digits of 432692920320 are 43269292, but not its
// trailing "0320".
std::string FixedText(const Decimal& decimal, double value)
{
    const auto count = static_cast<int>(decimal.digits.size());
    if (decimal.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + decimal.digits;
    if (decimal.exponent >= count - 1) {
        std::string text(static_cast<std::size_t>(decimal.exponent) + 2, '\0');
        const int length = std::snprintf(text.data(), text.size(), "%.0f", std::fabs(value));
        text.resize(static_cast<std::size_t>(length));
        return text;
    }
    const auto point = static_cast<std::size_t>(decimal.exponent + 1);
    return decimal.digits.substr(0, point) + '.' + decimal.digits.substr(point);
}

// The fewest significant digits that read back as the value; among those the
// nearest decimal, which printf's correct rounding gives, or just above it:
// below a power of two the neighbouring floats lie closer than above it, so
// the nearest can miss where the next one up still reads back.
template <typename Real>
Decimal ShortestDecimal(Real value)
{
    const double magnitude = std::fabs(static_cast<double>(value));
    for (int count = 1;; ++count) {
        char text[40];
        std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
        const Decimal nearest = FromExponentForm(text);
        if (ReadsBackAs(nearest, value))
            return WithoutTrailingZeros(nearest);
        const Decimal up = NextUp(nearest);
        if (std::strtod(text, nullptr) < magnitude && ReadsBackAs(up, value))
            return WithoutTrailingZeros(up);
    }
}

// The nearest double without strtod, where one correctly rounded operation
// gives it (Clinger's fast path): at most 15 significant digits form an
// integer that a double holds exactly, and so does a power of ten up to 1e22;
// none elsewhere. The C library reads in a software long double on some
// targets (WebAssembly), a hundred times slower, and typed numbers are short.
std::optional<double> ShortDecimal(std::string_view text)
{
    constexpr double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative)
        ++at;
    std::uint64_t digits = 0;
    int significant = 0;
    int scale = 0;
    bool point = false;
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (text[at] == '.') {
            point = true;
            continue;
        }
        if (significant > 0 || text[at] != '0') {
            if (++significant > 15)
                return std::nullopt;
            digits = digits * 10 + static_cast<std::uint64_t>(text[at] - '0');
        }
        if (point)
            --scale;
    }
    int exponent = 0;
    if (at < text.size()) {
        ++at;
        const bool negativeExponent = at < text.size() && text[at] == '-';
        if (negativeExponent)
            ++at;
        for (; at < text.size(); ++at) {
            if (exponent > 1000)
                return std::nullopt;
            exponent = exponent * 10 + (text[at] - '0');
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (digits == 0)
        return negative ? -0.0 : 0.0;
    const int power = scale + exponent;
    if (FLT_EVAL_METHOD != 0 || power < -22 || power > 22)
        return std::nullopt;
    const auto m = static_cast<double>(digits);
    const double magnitude = power >= 0 ? m * powers[power] : m / powers[-power];
    return negative ? -magnitude : magnitude;
}

__extension__ using Wide = unsigned __int128;

Wide PowerOfTen(int power)
{
    Wide result = 1;
    for (int i = 0; i < power; ++i)
        result *= 10;
    return result;
}

// The seven significant digits of |value| = significand * 2^binary, rounded
// once, exactly, ties to even, as an integer from 1000000 to 9999999 with the
// power of ten of its first digit; the estimate of that power is mended until
// the digits fit.
struct SevenDigits
{
    std::uint64_t digits = 0;
    int exponent = 0;
};

SevenDigits RoundToSevenDigits(std::uint64_t significand, int binary, int estimate)
{
    for (int exponent = estimate;;) {
        const int scale = 6 - exponent;
        const Wide numerator = scale >= 0 ? Wide{significand} * PowerOfTen(scale) : Wide{significand};
        const Wide denominator = (Wide{1} << -binary) * (scale >= 0 ? 1 : PowerOfTen(-scale));
        Wide digits = numerator / denominator;
        const Wide rest = numerator % denominator;
        if (digits < 1'000'000) {
            --exponent;
            continue;
        }
        if (digits >= 10'000'000) {
            ++exponent;
            continue;
        }
        if (2 * rest > denominator || (2 * rest == denominator && digits % 2 == 1))
            ++digits;
        if (digits == 10'000'000)
            return {1'000'000, exponent + 1};
        return {static_cast<std::uint64_t>(digits), exponent};
    }
}

// "%.7g" without snprintf, for finite nonzero values from 2^-48 to below
// 2^53, which hold every deflection; the end of the text, or null for any
// other value. The C library formats in a software long double on some
// targets (WebAssembly), a hundred times slower.
char* SevenDigitsInRange(double value, NumberTextBuffer& out)
{
    if (!std::isfinite(value) || value == 0)
        return nullptr;
    int binary = 0;
    const double fraction = std::frexp(std::fabs(value), &binary);
    binary -= 53;
    if (binary > 0 || binary < -100)
        return nullptr;
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const SevenDigits seven =
        RoundToSevenDigits(significand, binary, static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    char digits[7];
    for (std::uint64_t rest = seven.digits, i = 7; i > 0; rest /= 10)
        digits[--i] = static_cast<char>('0' + rest % 10);
    int count = 7;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    char* at = out.data();
    if (value < 0)
        *at++ = '-';
    const auto put = [&at, &digits](int first, int last) {
        for (int i = first; i < last; ++i)
            *at++ = digits[i];
    };
    if (seven.exponent < -4 || seven.exponent >= 7) {
        put(0, 1);
        if (count > 1) {
            *at++ = '.';
            put(1, count);
        }
        return at + std::snprintf(at, 8, "e%c%02d", seven.exponent < 0 ? '-' : '+', std::abs(seven.exponent));
    }
    if (seven.exponent < 0) {
        *at++ = '0';
        *at++ = '.';
        for (int i = 0; i < -seven.exponent - 1; ++i)
            *at++ = '0';
        put(0, count);
        return at;
    }
    put(0, std::min(count, seven.exponent + 1));
    for (int i = count; i < seven.exponent + 1; ++i)
        *at++ = '0';
    if (count > seven.exponent + 1) {
        *at++ = '.';
        put(seven.exponent + 1, count);
    }
    return at;
}

char* Copy(const std::string& text, NumberTextBuffer& out)
{
    return std::copy(text.begin(), text.end(), out.data());
}

// The shortest text of a float or a double, as to_chars writes it.
template <typename Real>
char* WriteShortestOf(Real value, NumberTextBuffer& out)
{
    const CLocaleScope scope;
    if (!std::isfinite(value)) {
        const int length = std::snprintf(out.data(), out.size(), "%g", static_cast<double>(value));
        return out.data() + length;
    }
    if (value == 0)
        return Copy(std::signbit(value) ? "-0" : "0", out);
    const Decimal decimal = ShortestDecimal(value);
    const std::string fixed = FixedText(decimal, value);
    const std::string exponent = ExponentText(decimal);
    const std::string sign = std::signbit(value) ? "-" : "";
    return Copy(sign + (fixed.size() <= exponent.size() ? fixed : exponent), out);
}

}  // namespace

// Out of range as from_chars says it: an infinity, or zero from digits that
// are not all zeros.
template <typename Real>
std::optional<Real> InRange(Real value, std::string_view text)
{
    const std::string_view significand = text.substr(0, text.find('e'));
    if (std::isinf(value) || (value == 0 && significand.find_first_of("123456789") != std::string_view::npos))
        return std::nullopt;
    return value;
}

std::optional<double> NumberTextCLibrary::ReadDecimal(std::string_view text)
{
    if (const std::optional<double> value = ShortDecimal(text))
        return value;
    const std::string terminated(text);
    const CLocaleScope scope;
    return InRange(std::strtod(terminated.c_str(), nullptr), text);
}

std::optional<float> NumberTextCLibrary::ReadDecimalSingle(std::string_view text)
{
    const std::string terminated(text);
    const CLocaleScope scope;
    return InRange(std::strtof(terminated.c_str(), nullptr), text);
}

char* NumberTextCLibrary::WriteShortest(float value, NumberTextBuffer& out)
{
    return WriteShortestOf(value, out);
}

char* NumberTextCLibrary::WriteShortest(double value, NumberTextBuffer& out)
{
    return WriteShortestOf(value, out);
}

char* NumberTextCLibrary::WriteSevenDigits(double value, NumberTextBuffer& out)
{
    if (char* end = SevenDigitsInRange(value, out))
        return end;
    const CLocaleScope scope;
    const int length = std::snprintf(out.data(), out.size(), "%.7g", value);
    return out.data() + length;
}
