#pragma once

#include <cstdint>
#include <optional>

// The total offset D = (n - 0.5) * w + L (ft) as the Calculate action forms it:
// in double, n and the singles widened exactly, then rounded once to single
// precision; nothing when that rounding overflows.
std::optional<float> TotalOffset(std::int16_t laneCount, float laneWidth, float barrierOffset);
