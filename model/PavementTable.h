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

// The span of the grid; beyond it the deflection is extrapolated.
inline constexpr double MinGridOffset = 8.0;   // ft
inline constexpr double MaxGridOffset = 62.0;  // ft
inline constexpr double MinGridSpeed = 30.0;   // mph
inline constexpr double MaxGridSpeed = 80.0;   // mph

constexpr bool OffsetBeyondGrid(double totalOffset)
{
    return totalOffset < MinGridOffset || totalOffset > MaxGridOffset;
}
constexpr bool SpeedBeyondGrid(double designSpeed)
{
    return designSpeed < MinGridSpeed || designSpeed > MaxGridSpeed;
}

// The grid's offsets D_i, 6 ft apart, and speeds V_j, 10 mph apart.
constexpr double GridOffset(std::size_t i)
{
    return MinGridOffset + 6.0 * static_cast<double>(i);
}
constexpr double GridSpeed(std::size_t j)
{
    return MinGridSpeed + 10.0 * static_cast<double>(j);
}

// The nearest double to the two-place decimal difference upper - lower of two
// grid values. Both are within a hair of whole hundredths once scaled, so the
// scaled difference rounds to the exact count of hundredths, and one division
// gives the correctly rounded quotient.
constexpr double TwoPlaceStep(double upper, double lower)
{
    const double hundredths = upper * 100 - lower * 100;
    const long long whole = static_cast<long long>(hundredths + (hundredths < 0 ? -0.5 : 0.5));
    return static_cast<double>(whole) / 100.0;
}

// A table from its grid, curves and rounding rule, with every step derived at
// compile time.
constexpr PavementTable MakePavementTable(const PavementTable::Grid& grid, const PavementTable::Curves& curves,
                                          bool upperBandSingleRounding)
{
    PavementTable table{grid, curves, upperBandSingleRounding, {}, {}, {}};
    for (std::size_t i = 0; i < PavementTable::OffsetCount; ++i) {
        if (i + 1 < PavementTable::OffsetCount) {
            for (std::size_t j = 0; j < PavementTable::SpeedCount; ++j) {
                table.offsetSteps[i][j] = TwoPlaceStep(grid[i + 1][j], grid[i][j]);
            }
        }
        table.lowSpeedSteps[i] = TwoPlaceStep(grid[i][1], grid[i][0]);
        table.highSpeedSteps[i] = TwoPlaceStep(grid[i][5], grid[i][4]);
    }
    return table;
}
