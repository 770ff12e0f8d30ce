/*
 * Reads the maximum deflection off a pavement table in two steps: a profile of six values for the
 * total offset, one per grid speed, and then a value across speed from that profile. An offset
 * equal to a grid offset skips the profile and uses that offset's speed curve, with a
 * straight-line step beyond 30 to 80 mph. Every other case interpolates or extrapolates linearly
 * with the table's derived steps. Each result passes through RoundToSingle, so an overflow gives
 * an empty result.
 */
#include "model/MaxDeflection.h"

#include "model/SinglePrecision.h"
#include "model/SpeedPowers.h"

#include <array>
#include <cstddef>

namespace
{

constexpr std::size_t OffsetCount = PavementTable::OffsetCount;
constexpr std::size_t SpeedCount = PavementTable::SpeedCount;

using Profile = std::array<double, SpeedCount>;

double SpeedCurve(const std::array<double, 6>& c, float speed)
{
    const SpeedPowers power = PowersOfSpeed(speed);
    const double v = speed;
    return c[0] * power.fifth + c[1] * power.fourth + c[2] * power.third + c[3] * power.second + c[4] * v + c[5];
}

std::optional<float> OnGridOffset(std::size_t i, float designSpeed, const PavementTable& table)
{
    const double v = designSpeed;
    const auto& row = table.grid[i];
    if (v > 80) {
        // Beyond 80 mph the 70-to-80 step is carried on per 10 mph: at 85 mph half of it is added
        // to the 80 mph value.
        return RoundToSingle(row[5] + ((v - 80) * table.highSpeedSteps[i]) / 10);
    }
    if (v < 30) {
        return RoundToSingle(row[0] - ((30 - v) * table.lowSpeedSteps[i]) / 10);
    }
    return RoundToSingle(SpeedCurve(table.curves[i], designSpeed));
}

}  // namespace

std::optional<float> MaxDeflection(float totalOffset, float designSpeed, const PavementTable& table)
{
    const double d = totalOffset;
    const double v = designSpeed;

    for (std::size_t i = 0; i < OffsetCount; ++i) {
        if (d == GridOffset(i)) {
            return OnGridOffset(i, designSpeed, table);
        }
    }

    const auto& t = table.grid;
    const auto& o = table.offsetSteps;
    Profile p{};
    bool upperBand = false;
    // Below 8 ft the first offset step is carried back per 6 ft: at 5 ft half of it is taken from
    // the 8 ft row.
    if (d < 8) {
        for (std::size_t j = 0; j < SpeedCount; ++j) {
            p[j] = t[0][j] - ((8 - d) * o[0][j]) / 6;
        }
    } else if (d < 62) {
        std::size_t i = 0;
        // Finds i with GridOffset(i) < d < GridOffset(i + 1); the loop ends by i = 8 because
        // GridOffset(9) is 62. For d = 23 it gives i = 2 (20 ft), and the profile is the 20 ft row
        // plus half of its step.
        while (d > GridOffset(i + 1)) {
            ++i;
        }
        for (std::size_t j = 0; j < SpeedCount; ++j) {
            p[j] = ((d - GridOffset(i)) * o[i][j]) / 6 + t[i][j];
        }
    } else {
        upperBand = true;
        for (std::size_t j = 0; j < SpeedCount; ++j) {
            p[j] = ((d - 62) * o[OffsetCount - 2][j]) / 6 + t[OffsetCount - 1][j];
        }
        // Only the 30 and 40 mph values are rounded, the only ones that speeds up to 40 mph read;
        // an overflow there gives an empty result.
        if (table.upperBandSingleRounding) {
            for (std::size_t j = 0; j < 2; ++j) {
                const auto rounded = RoundToSingle(p[j]);
                if (!rounded) {
                    return std::nullopt;
                }
                p[j] = *rounded;
            }
        }
    }

    // The speed difference is held in single precision, except below 40 mph in
    // the upper band of a table with upper-band single rounding. It cannot
    // overflow: the design speed is a float and the grid speeds are small.
    const bool keepDouble = upperBand && table.upperBandSingleRounding && v < 40;
    const auto speedDifference = [keepDouble](double s) {
        return keepDouble ? s : static_cast<double>(static_cast<float>(s));
    };

    for (std::size_t j = 0; j < SpeedCount; ++j) {
        if (v == GridSpeed(j)) {
            return RoundToSingle(p[j]);
        }
    }
    if (v < 30) {
        return RoundToSingle(p[0] - ((p[1] - p[0]) * speedDifference(30 - v)) / 10);
    }
    if (v > 80) {
        return RoundToSingle(p[5] + ((p[5] - p[4]) * speedDifference(v - 80)) / 10);
    }
    std::size_t j = 0;
    // j stops at 4 at most, so p[j + 1] stays in the profile; v = 55 gives j = 2 and the result
    // p[2] plus half of p[3] - p[2].
    while (j + 2 < SpeedCount && v > GridSpeed(j + 1)) {
        ++j;
    }
    return RoundToSingle(p[j] + ((p[j + 1] - p[j]) * speedDifference(v - GridSpeed(j))) / 10);
}
