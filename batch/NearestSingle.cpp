#include "batch/NearestSingle.h"

#include <charconv>
#include <limits>

std::optional<float> NearestSingle(std::string_view text)
{
    // Letters would let from_chars read "inf", "nan" or hexadecimal.
    if (text.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
        return std::nullopt;
    // from_chars takes no plus sign; one is allowed before the digits.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            return std::nullopt;
    }
    const char* end = text.data() + text.size();
    float value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ptr != end)
        return std::nullopt;
    if (ec == std::errc())
        return value;
    if (ec != std::errc::result_out_of_range)
        return std::nullopt;
    // Out of range: only the side matters, so a wider reading may decide it.
    long double wide = 0;
    const auto [widePtr, wideEc] = std::from_chars(text.data(), end, wide);
    if (widePtr != end || wideEc != std::errc())
        return std::nullopt;
    const float magnitude = wide > 1 || wide < -1 ? std::numeric_limits<float>::infinity() : 0.0f;
    return wide < 0 ? -magnitude : magnitude;
}
