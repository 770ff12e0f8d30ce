#pragma once

#include <array>
#include <cstddef>

// The constant data of one pavement type: the deflection grid over ten total
// offsets (8 to 62 ft, 6 ft apart) and six design speeds (30 to 80 mph, 10 mph
// apart), the speed curve of each grid offset, and the upper-band rounding rule.
struct PavementTable
{
    static constexpr std::size_t OffsetCount = 10;
    static constexpr std::size_t SpeedCount = 6;

    using Grid = std::array<std::array<double, SpeedCount>, OffsetCount>;
    // c5, c4, c3, c2, c1, c0 of y(V) = c5 V^5 + c4 V^4 + c3 V^3 + c2 V^2 + c1 V + c0.
    using Curves = std::array<std::array<double, 6>, OffsetCount>;

    Grid grid;
    Curves curves;
    bool upperBandSingleRounding;

    // Steps between neighbouring grid values, each the exact two-place decimal
    // difference held as the nearest double (not the difference of the two
    // stored doubles, which can be one bit off).
    std::array<std::array<double, SpeedCount>, OffsetCount - 1> offsetSteps;
    std::array<double, OffsetCount> lowSpeedSteps;   // 30 to 40 mph
    std::array<double, OffsetCount> highSpeedSteps;  // 70 to 80 mph
};
