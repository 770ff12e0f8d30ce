#include "calculation/CalculateMaximumDeflection.h"

#include "model/AsphaltTable.h"
#include "calculation/CalculationMessages.h"
#include "model/ConcreteTable.h"
#include "calculation/EscapedText.h"
#include "model/MaxDeflection.h"
#include "calculation/NumberFromText.h"
#include "calculation/ResultText.h"
#include "model/SinglePrecision.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

using Kind = CalculationAction::Kind;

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

CalculationAction Action(Kind kind) { return CalculationAction{kind, Figure::Pic1, {}}; }
CalculationAction ShowFigure(Figure figure) { return CalculationAction{Kind::ShowFigure, figure, {}}; }
CalculationAction WithText(Kind kind, std::string_view text)
{
    return CalculationAction{kind, Figure::Pic1, std::string(text)};
}

// Ends the outcome with a message and the end of the program.
CalculationOutcome& EndWith(CalculationOutcome& outcome, std::string_view message)
{
    outcome.actions.push_back(WithText(Kind::Message, message));
    outcome.actions.push_back(Action(Kind::EndProgram));
    return outcome;
}

// The figure of a configuration and the lane count it demands, if any.
struct ConfigurationRule
{
    std::optional<Figure> figure;
    std::optional<int> requiredLanes;
};

ConfigurationRule RuleFor(Configuration configuration, int n)
{
    switch (configuration) {
    case Configuration::TwoLaneTwoWay:
        return {Figure::Pic1, 2};
    case Configuration::ThreeLaneUndivided:
        return {Figure::Pic2, 3};
    case Configuration::FourLaneUndivided:
        return {Figure::Pic3, 4};
    case Configuration::FiveLaneUndivided:
        return {Figure::Pic4, 5};
    case Configuration::MultilaneDivided:
        if (n >= 1 && n <= 5)
            return {DividedFigures[static_cast<std::size_t>(n - 1)], std::nullopt};
        return {};
    case Configuration::None:
        return {};
    }
    return {};
}

// Reads the four texts in order and opens the outcome with a note for each
// that was not read whole, so the user can correct it before anything else.
std::array<double, InputBoxCount> ReadTexts(const CalculationInputs& inputs, std::string_view decimalSeparator,
                                            CalculationOutcome& outcome)
{
    std::array<double, InputBoxCount> values{};
    for (std::size_t k = 0; k < InputBoxCount; ++k) {
        const auto box = static_cast<InputBox>(k);
        const std::string& text = inputs.text(box);
        const NumberReading reading = ReadNumberFromText(text);
        values[k] = reading.value;
        if (reading.readWhole)
            continue;
        ReadingNote note{box, text, SevenDigitText(reading.value, decimalSeparator)};
        std::string message(InputBoxLabel(box));
        message += ": \"" + EscapeControlCharacters(text) + "\" was read as " + note.valueRead;
        outcome.actions.push_back(WithText(Kind::Note, message));
        outcome.notes.push_back(std::move(note));
    }
    return values;
}

}  // namespace

CalculationOutcome CalculateMaximumDeflection(const CalculationInputs& inputs, std::string_view decimalSeparator)
{
    CalculationOutcome outcome;
    // One allocation for the longest outcome: four notes, then result,
    // message, hide, result, show.
    outcome.actions.reserve(InputBoxCount + 5);

    const std::array<double, InputBoxCount> read = ReadTexts(inputs, decimalSeparator, outcome);
    const auto n = LaneCount(read[static_cast<std::size_t>(InputBox::LaneCount)]);
    const auto w = RoundToSingle(read[static_cast<std::size_t>(InputBox::LaneWidth)]);
    const auto l = RoundToSingle(read[static_cast<std::size_t>(InputBox::BarrierOffset)]);
    const auto vd = RoundToSingle(read[static_cast<std::size_t>(InputBox::DesignSpeed)]);
    if (!n || !w || !l || !vd) {
        return EndWith(outcome, OverflowText);
    }

    // The inputs are finite, so the double sum is too; only the rounding to
    // single precision can overflow.
    const auto d = RoundToSingle((static_cast<double>(*n) - 0.5) * static_cast<double>(*w) + static_cast<double>(*l));
    if (!d) {
        return EndWith(outcome, OverflowText);
    }
    outcome.totalOffset = *d;

    const ConfigurationRule rule = RuleFor(inputs.configuration, *n);
    if (rule.figure) {
        outcome.actions.push_back(ShowFigure(*rule.figure));
    }
    if (rule.requiredLanes && *n != *rule.requiredLanes) {
        return EndWith(outcome, LaneCountWarningText);
    }

    float result = 0;
    if (inputs.barrierTypeSelected && inputs.pavement != Pavement::None) {
        const PavementTable& table = inputs.pavement == Pavement::Asphalt ? AsphaltTable : ConcreteTable;
        const auto deflection = MaxDeflection(*d, *vd, table);
        if (!deflection) {
            return EndWith(outcome, OverflowText);
        }
        result = *deflection;
    }

    outcome.actions.push_back(WithText(Kind::SetResultText, ResultText(result, decimalSeparator)));
    if (*n > 5) {
        outcome.actions.push_back(WithText(Kind::Message, TooManyLanesText));
        outcome.actions.push_back(Action(Kind::HideAllFigures));
        outcome.actions.push_back(WithText(Kind::SetResultText, "0"));
    }
    outcome.actions.push_back(Action(Kind::ShowOutputWindow));
    return outcome;
}
