#pragma once

#include <cmath>
#include <optional>

// The smallest magnitude that rounds to a single-precision infinity: halfway
// between the largest float and 2^128.
inline constexpr double SingleOverflowThreshold = 0x1.ffffffp+127;

// Rounds to single precision (to nearest), or nothing when the value would
// become infinite. Checked before converting, so the conversion is always
// defined.
inline std::optional<float> RoundToSingle(double value)
{
    if (std::fabs(value) >= SingleOverflowThreshold) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}
