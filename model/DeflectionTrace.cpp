/*
 * Works out a maximum deflection from a total offset and a design speed using a PavementTable, and
 * records every intermediate value in a DeflectionTrace. An offset exactly on the grid goes to
 * OnGridOffset, which reads that row in one of two ways. Outside 30 to 80 mph it uses a straight
 * line from the 30 or 80 mph value. Otherwise it uses a fifth-degree speed curve. An offset off
 * the grid first builds a profile, one value per grid speed, from a grid row and its offset steps,
 * and then reads that profile at the design speed. Finish stores each result both in double and
 * rounded to single.
 */
#include "model/DeflectionTrace.h"

#include "model/SinglePrecision.h"
#include "model/SpeedPowers.h"

// Mirrors MaxDeflection.cpp operation for operation; the two are held equal
// bit for bit by the tests over every float speed of the curves and the
// random digest sets.
namespace
{

constexpr std::size_t OffsetCount = PavementTable::OffsetCount;
constexpr std::size_t SpeedCount = PavementTable::SpeedCount;

// result stays empty whenever RoundToSingle yields nothing, as it does on an overflow.
void Finish(DeflectionTrace& trace, double unrounded)
{
    trace.unrounded = unrounded;
    trace.result = RoundToSingle(unrounded);
}

void OnGridOffset(DeflectionTrace& trace, const PavementTable& table)
{
    const std::size_t i = trace.offsetIndex;
    const double v = trace.designSpeed;
    const auto& row = table.grid[i];
    // For example, Vd = 85 gives a difference of 5, so half of the 70-to-80 step is added to the
    // 80 mph value row[5].
    if (v > 80) {
        trace.rule = DeflectionRule::LineAbove80;
        trace.lineStart = row[5];
        trace.lineStep = table.highSpeedSteps[i];
        trace.speedDifference = v - 80;
        trace.speedDifferenceAsUsed = trace.speedDifference;
        trace.change = (trace.speedDifference * trace.lineStep) / 10;
        Finish(trace, trace.lineStart + trace.change);
        return;
    }
    // Below 30 the change is subtracted: Vd = 25 takes half of the 30-to-40 step off row[0].
    if (v < 30) {
        trace.rule = DeflectionRule::LineBelow30;
        trace.lineStart = row[0];
        trace.lineStep = table.lowSpeedSteps[i];
        trace.speedDifference = 30 - v;
        trace.speedDifferenceAsUsed = trace.speedDifference;
        trace.change = (trace.speedDifference * trace.lineStep) / 10;
        Finish(trace, trace.lineStart - trace.change);
        return;
    }
    trace.rule = DeflectionRule::SpeedCurve;
    trace.coefficients = table.curves[i];
    const SpeedPowers power = PowersOfSpeed(trace.designSpeed);
    // The powers are ordered to match coefficients c5 to c0. The final 1 is kept only for display,
    // because terms[5] is set from c0 directly.
    trace.powers = {power.fifth, power.fourth, power.third, power.second, v, 1};
    // The constant term is c0 itself, not c0 * 1, as the curve adds it.
    for (std::size_t k = 0; k < 5; ++k)
        trace.terms[k] = trace.coefficients[k] * trace.powers[k];
    trace.terms[5] = trace.coefficients[5];
    // The terms are added left to right from terms[0]. This order decides the double rounding, so
    // reordering the additions would change the resulting bits.
    double sum = trace.terms[0];
    for (std::size_t k = 1; k < 6; ++k)
        sum = sum + trace.terms[k];
    Finish(trace, sum);
}

}  // namespace

DeflectionTrace TraceMaxDeflection(float totalOffset, float designSpeed, const PavementTable& table)
{
    DeflectionTrace trace;
    trace.totalOffset = totalOffset;
    trace.designSpeed = designSpeed;
    const double d = totalOffset;
    const double v = designSpeed;

    // The comparison is exact, so only an offset equal to a grid value takes the grid route. An
    // offset a hair away from a grid value falls into a band instead.
    for (std::size_t i = 0; i < OffsetCount; ++i) {
        if (d == GridOffset(i)) {
            trace.offsetIndex = i;
            OnGridOffset(trace, table);
            return trace;
        }
    }

    const auto& t = table.grid;
    const auto& o = table.offsetSteps;
    auto& p = trace.profile;
    // Dividing by 6 spreads each 6 ft offset step over single feet. For example, D = 5 gives p_j =
    // T[0][j] - 3 × o[0][j] / 6, which is half a step below the 8 ft row.
    if (d < 8) {
        trace.rule = DeflectionRule::LowerBand;
        trace.offsetDifference = 8 - d;
        trace.gridRow = t[0];
        trace.offsetSteps = o[0];
        for (std::size_t j = 0; j < SpeedCount; ++j)
            p[j] = t[0][j] - (trace.offsetDifference * o[0][j]) / 6;
    } else if (d < 62) {
        trace.rule = DeflectionRule::Band;
        std::size_t i = 0;
        // This stops at the first i with D not above GridOffset(i + 1). Since grid offsets have
        // already returned, D lies strictly inside band i.
        while (d > GridOffset(i + 1))
            ++i;
        trace.offsetIndex = i;
        trace.offsetDifference = d - GridOffset(i);
        trace.gridRow = t[i];
        trace.offsetSteps = o[i];
        for (std::size_t j = 0; j < SpeedCount; ++j)
            p[j] = (trace.offsetDifference * o[i][j]) / 6 + t[i][j];
    } else {
        trace.rule = DeflectionRule::UpperBand;
        trace.offsetDifference = d - 62;
        trace.gridRow = t[OffsetCount - 1];
        // The upper band starts from the last row but carries the steps of the gap before it, so
        // its index is OffsetCount - 2.
        trace.offsetSteps = o[OffsetCount - 2];
        for (std::size_t j = 0; j < SpeedCount; ++j)
            p[j] = (trace.offsetDifference * o[OffsetCount - 2][j]) / 6 + t[OffsetCount - 1][j];
        if (table.upperBandSingleRounding) {
            trace.profileRounded = true;
            for (std::size_t j = 0; j < 2; ++j) {
                trace.profileBeforeRounding[j] = p[j];
                const auto rounded = RoundToSingle(p[j]);
                // On an overflow the trace is returned with reading unset and result empty.
                if (!rounded)
                    return trace;
                p[j] = *rounded;
            }
        }
    }

    // The speed difference is held in single precision, except below 40 mph
    // in the upper band of a table with upper-band single rounding.
    const bool keepDouble = trace.rule == DeflectionRule::UpperBand && table.upperBandSingleRounding && v < 40;
    // Records the difference both in double and as it is actually used, narrowing to float unless
    // keepDouble applies.
    const auto use = [&trace, keepDouble](double s) {
        trace.speedDifference = s;
        trace.speedDifferenceAsUsed = keepDouble ? s : static_cast<double>(static_cast<float>(s));
        return trace.speedDifferenceAsUsed;
    };

    // An exact grid speed reads the profile value directly, with no interpolation and no speed
    // difference.
    for (std::size_t j = 0; j < SpeedCount; ++j) {
        if (v == GridSpeed(j)) {
            trace.reading = ProfileReading::AtGridSpeed;
            trace.speedIndex = j;
            Finish(trace, p[j]);
            return trace;
        }
    }
    if (v < 30) {
        trace.reading = ProfileReading::Below30;
        trace.change = ((p[1] - p[0]) * use(30 - v)) / 10;
        Finish(trace, p[0] - trace.change);
        return trace;
    }
    if (v > 80) {
        trace.reading = ProfileReading::Above80;
        trace.change = ((p[5] - p[4]) * use(v - 80)) / 10;
        Finish(trace, p[5] + trace.change);
        return trace;
    }
    // Capping j at SpeedCount - 2 keeps p[j + 1] in range. For example, Vd = 45 leaves j = 1 and
    // adds half of p_2 - p_1 to p_1.
    std::size_t j = 0;
    while (j + 2 < SpeedCount && v > GridSpeed(j + 1))
        ++j;
    trace.reading = ProfileReading::Between;
    trace.speedIndex = j;
    trace.change = ((p[j + 1] - p[j]) * use(v - GridSpeed(j))) / 10;
    Finish(trace, p[j] + trace.change);
    return trace;
}
