#include "calculation/ResultText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int SignificantDigits = 7;
// Exponents of ten outside [MinPlainExponent, MaxPlainExponent] take the exponent form.
constexpr int MinPlainExponent = -4;
constexpr int MaxPlainExponent = 6;

}  // namespace

std::string ResultText(float value, std::string_view decimalSeparator)
{
    return SevenDigitText(value, decimalSeparator);
}

std::string SevenDigitText(double exact, std::string_view decimalSeparator)
{
    char buffer[64];
    if (!std::isfinite(exact)) {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, exact).ptr;
        return std::string(buffer, end);
    }
    if (exact == 0) {
        return "0";
    }

    // "d.dddddde±x": the exactly rounded digits and the exponent after rounding.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(exact), std::chars_format::scientific,
                      SignificantDigits - 1)
            .ptr;
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t mark = scientific.find('e');
    std::string digits;
    digits += scientific[0];
    digits += scientific.substr(2, mark - 2);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const int exponent = std::atoi(std::string(scientific.substr(mark + 1)).c_str());

    std::string text = exact < 0 ? "-" : "";
    if (exponent < MinPlainExponent || exponent > MaxPlainExponent) {
        text += digits[0];
        if (digits.size() > 1) {
            text += decimalSeparator;
            text += digits.substr(1);
        }
        const int magnitude = std::abs(exponent);
        text += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) {
            text += '0';
        }
        text += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits);
            text += decimalSeparator;
            text += digits.substr(integerDigits);
        }
    } else {
        text += '0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}
