#include "calculation/TotalOffset.h"

#include "model/SinglePrecision.h"

std::optional<float> TotalOffset(std::int16_t laneCount, float laneWidth, float barrierOffset)
{
    // The inputs are finite, so the double sum is too; only the rounding to
    // single precision can overflow.
    const double lanes = (static_cast<double>(laneCount) - 0.5) * static_cast<double>(laneWidth);
    return RoundToSingle(lanes + static_cast<double>(barrierOffset));
}
