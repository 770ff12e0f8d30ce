#include "CalculateMaximumDeflection.h"

#include "AsphaltTable.h"
#include "CalculationMessages.h"
#include "ConcreteTable.h"
#include "MaxDeflection.h"
#include "NumberFromText.h"
#include "ResultText.h"
#include "SinglePrecision.h"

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

}  // namespace

CalculationOutcome CalculateMaximumDeflection(const CalculationInputs& inputs, std::string_view decimalSeparator)
{
    CalculationOutcome outcome;
    // One allocation for the longest outcome: result, message, hide, result, show.
    outcome.actions.reserve(5);

    const auto n = LaneCount(NumberFromText(inputs.laneCountText));
    const auto w = RoundToSingle(NumberFromText(inputs.laneWidthText));
    const auto l = RoundToSingle(NumberFromText(inputs.barrierOffsetText));
    const auto vd = RoundToSingle(NumberFromText(inputs.designSpeedText));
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
