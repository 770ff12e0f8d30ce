// NumberFromText against an independent reading of the same characters: the
// blanks are dropped, the longest prefix of the number's form is scanned, and
// the C library converts it (the process never leaves the "C" locale).
#include "FuzzCheck.h"
#include "NumberFromText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading number of text by the rules, as the characters strtod reads;
// empty when the text does not begin with a number.
std::string ScannedNumber(std::string_view text)
{
    std::string kept;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            kept += c;
        }
    }
    std::size_t end = 0;
    if (end < kept.size() && (kept[end] == '+' || kept[end] == '-')) {
        ++end;
    }
    std::size_t digits = 0;
    for (; end < kept.size() && IsDigit(kept[end]); ++end) {
        ++digits;
    }
    if (end < kept.size() && kept[end] == '.') {
        ++end;
        for (; end < kept.size() && IsDigit(kept[end]); ++end) {
            ++digits;
        }
    }
    if (digits == 0) {
        return {};
    }
    // The exponent counts only with at least one digit.
    if (end < kept.size() && (kept[end] == 'E' || kept[end] == 'e')) {
        std::size_t exponentEnd = end + 1;
        if (exponentEnd < kept.size() && (kept[exponentEnd] == '+' || kept[exponentEnd] == '-')) {
            ++exponentEnd;
        }
        if (exponentEnd < kept.size() && IsDigit(kept[exponentEnd])) {
            while (exponentEnd < kept.size() && IsDigit(kept[exponentEnd])) {
                ++exponentEnd;
            }
            end = exponentEnd;
        }
    }
    return kept.substr(0, end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = NumberFromText(text);

    const std::string scanned = ScannedNumber(text);
    if (scanned.empty()) {
        Require(value == 0, "a text that does not begin with a number gives 0");
        return 0;
    }
    char* end = nullptr;
    // strtod rounds correctly, gives +-HUGE_VAL (infinity) beyond the double
    // range and +-0 or a subnormal below it.
    const double expected = std::strtod(scanned.c_str(), &end);
    Require(end == scanned.c_str() + scanned.size(), "the reference reads every scanned character");
    Require(!std::isnan(value), "never NaN");
    // Compared as numbers: the sign of a zero changes no later result.
    Require(value == expected, "the value is the correctly rounded number of the scanned characters");
    return 0;
}
