#include "calculation/CalculateMaximumDeflection.h"

#include "calculation/ConfigurationOption.h"
#include "calculation/NumberFromText.h"
#include "calculation/PavementTableOf.h"
#include "calculation/TotalOffset.h"
#include "calculation/WindowScript.h"
#include "model/MaxDeflection.h"
#include "model/PavementTable.h"
#include "model/SinglePrecision.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace
{

// The lane count rounded half to even, or nothing when that lies outside the
// 16-bit range; checked in double so that the conversion is always defined.
std::optional<std::int16_t> LaneCount(double value)
{
    const double rounded = std::nearbyint(value);  // the default rounding mode: ties to even
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

// The figure of a configuration and lane count, if any: the configuration's
// own, or the divided highway's for its lanes per direction.
std::optional<Figure> FigureFor(Configuration configuration, int n)
{
    if (configuration == Configuration::None)
        return std::nullopt;
    if (const std::optional<Figure> figure = OptionOf(configuration).figure)
        return figure;
    if (n >= 1 && n <= 5)
        return DividedFigures[static_cast<std::size_t>(n - 1)];
    return std::nullopt;
}

// Reads the four texts in order and notes each that was not read whole, so
// the user can correct it before anything else.
std::array<double, InputBoxCount> ReadTexts(const CalculationInputs& inputs, CalculationFindings& findings)
{
    std::array<double, InputBoxCount> values{};
    for (std::size_t k = 0; k < InputBoxCount; ++k) {
        const auto box = static_cast<InputBox>(k);
        const std::string& text = inputs.text(box);
        const NumberReading reading = ReadBoxText(text, inputs.decimalMark);
        values[k] = reading.value;
        if (!reading.readWhole)
            findings.notes.push_back(ReadingNote{box, text, reading.value});
    }
    return values;
}

}  // namespace

CalculationFindings FindMaximumDeflection(const CalculationInputs& inputs)
{
    CalculationFindings findings;
    const std::array<double, InputBoxCount> read = ReadTexts(inputs, findings);
    const auto n = LaneCount(read[static_cast<std::size_t>(InputBox::LaneCount)]);
    const auto w = RoundToSingle(read[static_cast<std::size_t>(InputBox::LaneWidth)]);
    const auto l = RoundToSingle(read[static_cast<std::size_t>(InputBox::BarrierOffset)]);
    const auto vd = RoundToSingle(read[static_cast<std::size_t>(InputBox::DesignSpeed)]);
    if (!n || !w || !l || !vd) {
        findings.stop = CalculationStop::Overflow;
        findings.boxToCorrect = !n   ? InputBox::LaneCount
                                : !w ? InputBox::LaneWidth
                                : !l ? InputBox::BarrierOffset
                                     : InputBox::DesignSpeed;
        return findings;
    }

    const auto d = TotalOffset(*n, *w, *l);
    if (!d) {
        findings.stop = CalculationStop::Overflow;
        // The larger of the two terms is what to bring down.
        const double lanes = (static_cast<double>(*n) - 0.5) * static_cast<double>(*w);
        findings.boxToCorrect =
            std::fabs(lanes) >= std::fabs(static_cast<double>(*l)) ? InputBox::LaneWidth : InputBox::BarrierOffset;
        return findings;
    }
    findings.totalOffset = *d;
    findings.numbers = SiteNumbers{*n, *w, *l, *vd};

    findings.figure = FigureFor(inputs.configuration, *n);
    const int required = inputs.configuration == Configuration::None ? 0 : OptionOf(inputs.configuration).requiredLanes;
    if (required != 0 && *n != required) {
        findings.stop = CalculationStop::LaneCountWarning;
        findings.boxToCorrect = InputBox::LaneCount;
        return findings;
    }

    findings.pavementMissing = inputs.pavement == Pavement::None;
    findings.barrierTypeMissing = !inputs.barrierTypeSelected;
    if (findings.notComputed())
        return findings;

    if (OffsetBeyondGrid(*d))
        findings.rangeNotes.push_back({RangeNote::Quantity::TotalOffset, *d});
    if (SpeedBeyondGrid(*vd))
        findings.rangeNotes.push_back({RangeNote::Quantity::DesignSpeed, *vd});
    const PavementTable& table = PavementTableOf(inputs.pavement);
    const auto deflection = MaxDeflection(*d, *vd, table);
    if (!deflection) {
        findings.stop = CalculationStop::Overflow;
        findings.boxToCorrect = InputBox::DesignSpeed;
        return findings;
    }
    findings.deflection = *deflection;
    findings.tooManyLanes = *n > 5;
    return findings;
}

CalculationOutcome CalculateMaximumDeflection(const CalculationInputs& inputs, std::string_view decimalSeparator)
{
    // Built from its parts: an outcome made first and filled in after was
    // cleared whole with a slow string store on every call.
    CalculationFindings findings = FindMaximumDeflection(inputs);
    std::vector<CalculationAction> actions = WindowScript(findings, decimalSeparator);
    return CalculationOutcome{std::move(actions), std::move(findings)};
}
