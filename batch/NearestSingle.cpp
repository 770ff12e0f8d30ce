#include "batch/NearestSingle.h"

#include "batch/DecimalForm.h"
#include "calculation/NumberText.h"

#include <algorithm>
#include <limits>

namespace
{

// The power of ten of the leading digit of a decimal in DecimalForm's form
// that has one not 0: what tells a value above the float range from one
// below it, however far beyond any range.
long long LeadingPower(std::string_view form)
{
    const std::size_t mark = form.find('e');
    long long exponent = 0;
    if (mark != std::string_view::npos) {
        const bool negative = form[mark + 1] == '-';
        // Saturates far beyond any range, so that long exponents cannot overflow.
        for (const char c : form.substr(mark + (negative ? 2 : 1)))
            exponent = exponent < 1'000'000'000 ? exponent * 10 + (c - '0') : exponent;
        exponent = negative ? -exponent : exponent;
    }
    const std::string_view significand = form.substr(0, mark);
    const std::size_t point = std::min(significand.find('.'), significand.size());
    const std::size_t first = significand.find_first_of("123456789");
    const auto leading =
        first < point ? static_cast<long long>(point - first) - 1 : -static_cast<long long>(first - point);
    return leading + exponent;
}

}  // namespace

std::optional<float> NearestSingle(std::string_view text)
{
    const std::optional<std::string> form = DecimalForm(text);
    if (!form)
        return std::nullopt;
    if (const std::optional<float> value = NumberText::ReadDecimalSingle(*form))
        return value;
    // Out of range: only the side matters.
    const float magnitude = LeadingPower(*form) >= 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    return form->front() == '-' ? -magnitude : magnitude;
}
