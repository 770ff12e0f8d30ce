#include "calculation/NumberTextCLibrary.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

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

bool ReadsBackAs(const Decimal& decimal, float value)
{
    const std::string text =
        decimal.digits + "e" + std::to_string(decimal.exponent - static_cast<int>(decimal.digits.size()) + 1);
    return std::strtof(text.c_str(), nullptr) == std::fabs(value);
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
std::string FixedText(const Decimal& decimal, float value)
{
    const auto count = static_cast<int>(decimal.digits.size());
    if (decimal.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + decimal.digits;
    if (decimal.exponent >= count - 1) {
        char text[48];
        std::snprintf(text, sizeof text, "%.0f", std::fabs(static_cast<double>(value)));
        return text;
    }
    const auto point = static_cast<std::size_t>(decimal.exponent + 1);
    return decimal.digits.substr(0, point) + '.' + decimal.digits.substr(point);
}

// The fewest significant digits that read back as the value; among those the
// nearest decimal, which printf's correct rounding gives, or just above it:
// below a power of two the neighbouring floats lie closer than above it, so
// the nearest can miss where the next one up still reads back.
Decimal ShortestDecimal(float value)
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

char* Copy(const std::string& text, NumberTextBuffer& out)
{
    return std::copy(text.begin(), text.end(), out.data());
}

}  // namespace

std::optional<double> NumberTextCLibrary::ReadDecimal(std::string_view text)
{
    const std::string terminated(text);
    const CLocaleScope scope;
    const double value = std::strtod(terminated.c_str(), nullptr);
    // Out of range as from_chars says it: an infinity, or zero from digits
    // that are not all zeros.
    const std::string_view significand = text.substr(0, text.find('e'));
    if (std::isinf(value) || (value == 0 && significand.find_first_of("123456789") != std::string_view::npos))
        return std::nullopt;
    return value;
}

char* NumberTextCLibrary::WriteShortest(float value, NumberTextBuffer& out)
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

char* NumberTextCLibrary::WriteSevenDigits(double value, NumberTextBuffer& out)
{
    const CLocaleScope scope;
    const int length = std::snprintf(out.data(), out.size(), "%.7g", value);
    return out.data() + length;
}
