#pragma once

#include "model/PavementTable.h"

#include <array>
#include <cstddef>
#include <optional>

// The rule of the deflection method that set a result.
enum class DeflectionRule
{
    SpeedCurve,   // on grid offset i, 30 <= Vd <= 80 mph
    LineAbove80,  // on grid offset i, Vd > 80 mph: from T[i][5] with the 70 to 80 mph step
    LineBelow30,  // on grid offset i, Vd < 30 mph: from T[i][0] with the 30 to 40 mph step
    LowerBand,    // D < 8 ft: the 8 to 14 ft steps carried below 8 ft
    Band,         // D_i < D < D_(i+1): band i
    UpperBand,    // D > 62 ft: the 56 to 62 ft steps carried beyond 62 ft
};

// How the profile of an offset off the grid was read at the design speed.
enum class ProfileReading
{
    AtGridSpeed,  // Vd = V_j: p_j
    Below30,      // p_0 - ((p_1 - p_0) * s) / 10, s = 30 - Vd
    Above80,      // p_5 + ((p_5 - p_4) * s) / 10, s = Vd - 80
    Between,      // p_j + ((p_(j+1) - p_j) * s) / 10, s = Vd - V_j
};

// Every value MaxDeflection forms on its way to a result, in the order it
// forms them, so that each step can be shown and redone by hand. Only the
// members of the rule that applied are set.
struct DeflectionTrace
{
    float totalOffset = 0;  // D, ft
    float designSpeed = 0;  // Vd, mph
    DeflectionRule rule = DeflectionRule::SpeedCurve;
    // The grid offset (on the grid) or the band (Band).
    std::size_t offsetIndex = 0;

    // SpeedCurve: c5 .. c0, V^5, V^4, V^3, V^2, V and 1, and their products.
    std::array<double, 6> coefficients{};
    std::array<double, 6> powers{};
    std::array<double, 6> terms{};

    // LineAbove80 and LineBelow30: the grid value the line starts from and
    // the step over 10 mph.
    double lineStart = 0;
    double lineStep = 0;

    // Off the grid: D - D_i (Band), 8 - D (LowerBand) or D - 62 (UpperBand);
    // the grid row and the offset steps the profile is formed from; the profile.
    double offsetDifference = 0;
    std::array<double, PavementTable::SpeedCount> gridRow{};
    std::array<double, PavementTable::SpeedCount> offsetSteps{};
    std::array<double, PavementTable::SpeedCount> profile{};
    // UpperBand of a table with upper-band single rounding: p_0 and p_1 as
    // formed, before they were rounded to single (profile holds them rounded).
    bool profileRounded = false;
    std::array<double, 2> profileBeforeRounding{};
    // How the profile was read, and j of AtGridSpeed and Between.
    ProfileReading reading = ProfileReading::AtGridSpeed;
    std::size_t speedIndex = 0;

    // The lines and the profile's reading but at a grid speed: the speed
    // difference as formed in double (Vd - 80, 30 - Vd, Vd - V_j), as used
    // (off the grid rounded to single, unless the upper band's rule keeps it
    // double), and the change it makes, (difference * step) / 10.
    double speedDifference = 0;
    double speedDifferenceAsUsed = 0;
    double change = 0;

    // The result before rounding, and rounded to single precision: empty on
    // an overflow, which may stop the profile before any result is formed.
    std::optional<double> unrounded;
    std::optional<float> result;
};

// MaxDeflection step by step: the same operations in the same order, so that
// result holds the bits MaxDeflection returns.
DeflectionTrace TraceMaxDeflection(float totalOffset, float designSpeed, const PavementTable& table);
