// CalculateMaximumDeflection on arbitrary texts and selections. The outcome
// must be the one path of the driver that the same inputs lead to, rebuilt
// here step by step from the derived numbers, and every result text must be a
// finite number of seven significant digits in the required form.
//
// Input: three bytes choose the configuration, the pavement, the barrier type
// and the decimal separator; the rest holds the lane count, lane width,
// barrier offset and design speed texts, separated by '|'.
#include "calculation/CalculateMaximumDeflection.h"
#include "calculation/EscapedText.h"
#include "calculation/NumberFromText.h"
#include "calculation/ResultText.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceReading.h"
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/MaxDeflection.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

using Kind = CalculationAction::Kind;

// The two messages whose wording the driver's path fixes; every other expected message is left
// empty and only has to be non-empty in the outcome.
constexpr std::string_view LaneCountWarning =
    "Warning!: The number of lanes entered is not equal to the nb of lanes selected";
constexpr std::string_view TooManyLanes =
    "The number of lanes for both divided and undivided roadways should be less than or equal to 5!";

// Separators of real locales, one of them longer than a byte (Arabic).
constexpr std::array<std::string_view, 3> Separators = {".", ",", "\xd9\xab"};

// x rounded to single precision, or empty where that rounding overflows.
std::optional<float> Single(double x)
{
    // Written negated so that NaN also fails the test; 0x1.ffffffp127 lies halfway between the
    // largest float and 2^128, and round-to-nearest-even sends that halfway value and anything
    // beyond it to infinity.
    if (!(std::fabs(x) < 0x1.ffffffp127)) {
        return std::nullopt;
    }
    return static_cast<float>(x);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text of a result: an optional '-', digits with the separator and more
// digits (no trailing zero, no trailing separator), an optional exponent;
// seven significant digits at most; its value that of the result rounded to
// seven significant digits.
void RequireResultText(const std::string& text, float result, std::string_view separator)
{
    // The text is scanned left to right: sign, integer digits, the separator with the fraction
    // digits, then the exponent, and each part must be well formed before the value is compared.
    std::size_t at = 0;
    const bool negative = text.starts_with('-');
    at += negative ? 1 : 0;
    const std::size_t integerStart = at;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    std::string integerDigits = text.substr(integerStart, at - integerStart);
    Require(!integerDigits.empty(), "result text: digits before any separator");
    // "0.5" passes, while "05" and "00.5" fail.
    Require(integerDigits == "0" || integerDigits[0] != '0', "result text: no leading zero");
    std::string fractionDigits;
    // The separator is compared as bytes, so the two-byte Arabic separator counts only when it is
    // matched whole.
    if (text.compare(at, separator.size(), separator) == 0) {
        at += separator.size();
        const std::size_t fractionStart = at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        fractionDigits = text.substr(fractionStart, at - fractionStart);
        Require(!fractionDigits.empty(), "result text: no trailing separator");
        Require(fractionDigits.back() != '0', "result text: no trailing zero");
    }
    std::string exponent;
    if (at < text.size() && (text[at] == 'E' || text[at] == 'e')) {
        // The exponent is rebuilt with a lowercase 'e' so that strtod can read the text back.
        exponent = "e";
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            exponent += text[at++];
        }
        const std::size_t digitsStart = at;
        while (at < text.size() && IsDigit(text[at])) {
            exponent += text[at++];
        }
        Require(at > digitsStart, "result text: exponent digits");
    }
    Require(at == text.size(), "result text: nothing after the number");

    std::string significant = integerDigits + fractionDigits;
    // Leading zeros never count as significant, so "0.0001234" gives "1234", four digits; a bare
    // "0" leaves nothing.
    significant.erase(0, significant.find_first_not_of('0'));
    // Trailing zeros are stripped only when there is no fraction, because a fraction cannot end in
    // '0'; "12000000000" therefore counts as the two digits "12".
    if (fractionDigits.empty() && !significant.empty()) {
        significant.erase(significant.find_last_not_of('0') + 1);
    }
    Require(significant.size() <= 7, "result text: at most seven significant digits");

    char rounded[32];
    // "%.6e" keeps seven significant digits, so 1.23456789 becomes "1.234568e+00"; strtod turns
    // that back into the double the text must equal.
    std::snprintf(rounded, sizeof rounded, "%.6e", static_cast<double>(result));
    const double expected = std::strtod(rounded, nullptr);
    // The text is rebuilt with '.' because strtod reads the "C" locale's decimal point, whatever
    // separator the result text uses.
    const std::string readable =
        (negative ? "-" : "") + integerDigits + (fractionDigits.empty() ? "" : "." + fractionDigits) + exponent;
    Require(std::strtod(readable.c_str(), nullptr) == expected, "result text: the result to seven digits");
    // A zero result of either sign gives expected == 0, which is not below zero, so a zero must be
    // written without '-'.
    Require(negative == (expected < 0), "result text: a minus sign exactly for negative values");
}

// The actions the driver must take after the reading notes; the total offset is compared only
// while checkTotalOffset holds.
struct ExpectedOutcome
{
    std::vector<CalculationAction> actions;  // failure messages left empty: their wording is free
    bool checkTotalOffset = true;
    std::optional<float> totalOffset;
};

// The figure is compared only for ShowFigure actions, so the Pic1 default has no effect on other
// kinds.
CalculationAction Act(Kind kind, std::string text = {}, Figure figure = Figure::Pic1)
{
    return {kind, figure, std::move(text)};
}

ExpectedOutcome Failure(std::vector<CalculationAction> before, bool checkTotalOffset, std::optional<float> totalOffset)
{
    // The empty text matches any non-empty failure message in the check near the end.
    before.push_back(Act(Kind::Message));
    return {std::move(before), checkTotalOffset, totalOffset};
}

// The notes due by the reading rule, in the order of the boxes.
std::vector<CalculationAction> ExpectedNotes(const CalculationInputs& inputs, std::string_view separator)
{
    // Labels stand in the same order as the texts, so a note names the box it concerns.
    constexpr std::array<std::string_view, 4> labels = {"Number of Lanes (n)", "Lane Width (w)", "Barrier Offset (L)",
                                                        "Design Speed (Vd)"};
    const std::array<const std::string*, 4> texts = {&inputs.laneCountText, &inputs.laneWidthText,
                                                     &inputs.barrierOffsetText, &inputs.designSpeedText};
    std::vector<CalculationAction> notes;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // A box read whole needs no note.
        if (ReadByRule(*texts[k]).readWhole) {
            continue;
        }
        const std::string value = SevenDigitText(NumberFromText(*texts[k]), separator);
        // An empty text also counts as blank, since find_first_not_of finds nothing in it.
        const bool blank = texts[k]->find_first_not_of(" \t\n") == std::string::npos;
        notes.push_back(Act(Kind::Note, std::string(labels[k]) + (blank ? ": the box is empty and was read as " + value
                                                                        : ": \"" + EscapeControlCharacters(*texts[k]) +
                                                                              "\" was read as " + value)));
    }
    return notes;
}

// The driver's steps, from the numbers that NumberFromText gives.
ExpectedOutcome Expect(const CalculationInputs& inputs, std::string_view separator)
{
    // nearbyint uses the current rounding mode, to nearest by default, so "2.5" gives 2 lanes and
    // "3.5" gives 4.
    const double lanes = std::nearbyint(NumberFromText(inputs.laneCountText));
    const std::optional<float> width = Single(NumberFromText(inputs.laneWidthText));
    const std::optional<float> offset = Single(NumberFromText(inputs.barrierOffsetText));
    const std::optional<float> speed = Single(NumberFromText(inputs.designSpeedText));
    // NaN fails these comparisons as well; the outcome must then carry no total offset.
    if (!(lanes >= -32768 && lanes <= 32767) || !width || !offset || !speed) {
        return Failure({}, true, std::nullopt);
    }
    const auto n = static_cast<std::int16_t>(lanes);
    // The total is formed in double and rounded to single once: n=3, w=12 and L=2 give 2.5·12+2 =
    // 32.
    const std::optional<float> total =
        Single((static_cast<double>(n) - 0.5) * static_cast<double>(*width) + static_cast<double>(*offset));
    if (!total) {
        // When the total overflows, the path still ends in a failure message, but the total offset
        // is not compared.
        return Failure({}, false, std::nullopt);
    }
    // The texts reach every finite single as a total offset (width 0, any
    // offset), which puts the result text through all magnitudes and roundings.
    RequireResultText(ResultText(*total, separator), *total, separator);

    std::vector<CalculationAction> actions;
    int requiredLanes = 0;
    switch (inputs.configuration) {
    case Configuration::TwoLaneTwoWay:
        actions.push_back(Act(Kind::ShowFigure, {}, Figure::Pic1));
        requiredLanes = 2;
        break;
    case Configuration::ThreeLaneUndivided:
        actions.push_back(Act(Kind::ShowFigure, {}, Figure::Pic2));
        requiredLanes = 3;
        break;
    case Configuration::FourLaneUndivided:
        actions.push_back(Act(Kind::ShowFigure, {}, Figure::Pic3));
        requiredLanes = 4;
        break;
    case Configuration::FiveLaneUndivided:
        actions.push_back(Act(Kind::ShowFigure, {}, Figure::Pic4));
        requiredLanes = 5;
        break;
    case Configuration::MultilaneDivided:
        // A divided roadway shows M1 to M5 for 1 to 5 lanes; any other count shows no figure, and
        // the path goes on.
        if (n >= 1 && n <= 5) {
            constexpr std::array<Figure, 5> divided = {Figure::M1, Figure::M2, Figure::M3, Figure::M4, Figure::M5};
            actions.push_back(Act(Kind::ShowFigure, {}, divided[static_cast<std::size_t>(n - 1)]));
        }
        break;
    case Configuration::None:
        break;
    }
    // requiredLanes stays 0 for divided roadways and for no selection, so only the four fixed
    // configurations can give the warning.
    if (requiredLanes != 0 && n != requiredLanes) {
        actions.push_back(Act(Kind::Message, std::string(LaneCountWarning)));
        return {std::move(actions), true, total};
    }

    // Nothing selected to compute with: why, and the result box cleared.
    if (!inputs.barrierTypeSelected || inputs.pavement == Pavement::None) {
        // The reason is a free-worded message, and a SetResultText with empty text clears the
        // result box.
        actions.push_back(Act(Kind::Message));
        actions.push_back(Act(Kind::SetResultText));
        return {std::move(actions), true, total};
    }

    // The model is evaluated: values beyond the tables are noted first.
    std::vector<CalculationAction> rangeNotes;
    // Both bounds are inclusive: a total of 8 or 62 ft gets no note, while 7.999 ft does.
    if (!(*total >= 8 && *total <= 62))
        rangeNotes.push_back(Act(Kind::Note, "Total Offset (D): " + SevenDigitText(*total, separator) +
                                                 " ft lies beyond the tables' 8 to 62 ft; the deflection is "
                                                 "extrapolated."));
    if (!(*speed >= 30 && *speed <= 80))
        rangeNotes.push_back(Act(Kind::Note, "Design Speed (Vd): " + SevenDigitText(*speed, separator) +
                                                 " mph lies beyond the tables' 30 to 80 mph; the deflection is "
                                                 "extrapolated."));
    // The range notes go ahead of the figure, so a two-lane road with a total of 70 ft gives Note,
    // ShowFigure Pic1, SetResultText, ShowOutputWindow.
    actions.insert(actions.begin(), rangeNotes.begin(), rangeNotes.end());
    // Pavement None has already ended the path, so here the choice is only between asphalt and
    // concrete.
    const std::optional<float> deflection =
        MaxDeflection(*total, *speed, inputs.pavement == Pavement::Asphalt ? AsphaltTable : ConcreteTable);
    // Without a deflection the path ends in a failure message after the notes and the figure, and
    // the total offset is still compared.
    if (!deflection) {
        return Failure(std::move(actions), true, total);
    }
    RequireResultText(ResultText(*deflection, separator), *deflection, separator);
    actions.push_back(Act(Kind::SetResultText, ResultText(*deflection, separator)));
    // More than five lanes can get here only with a divided roadway or with no configuration,
    // because the fixed ones demand exactly their count; the result is set, then cleared, yet the
    // output window is still shown.
    if (n > 5) {
        actions.push_back(Act(Kind::Message, std::string(TooManyLanes)));
        actions.push_back(Act(Kind::HideAllFigures));
        actions.push_back(Act(Kind::SetResultText));
    }
    actions.push_back(Act(Kind::ShowOutputWindow));
    return {std::move(actions), true, total};
}

bool SameBits(std::optional<float> a, std::optional<float> b)
{
    // Two empty values match, and an empty value never matches a present one.
    if (!a || !b) {
        return !a && !b;
    }
    // A bitwise comparison tells -0 from +0, which == would treat as equal.
    return std::memcmp(&*a, &*b, sizeof(float)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Bytes the input lacks stay zero, so a short input still selects a configuration, a pavement
    // and a separator.
    std::array<std::uint8_t, 3> choice{};
    for (std::size_t i = 0; i < choice.size() && i < size; ++i) {
        choice[i] = data[i];
    }
    std::string_view rest;
    if (size > choice.size()) {
        rest = std::string_view(reinterpret_cast<const char*>(data) + choice.size(), size - choice.size());
    }
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Only the first three texts end at a '|'; the last takes the rest, so "a|b|c|d|e" gives
        // "d|e" as the design speed, and missing bars leave the later texts empty.
        const std::size_t bar = i + 1 < texts.size() ? rest.find('|') : std::string_view::npos;
        texts[i] = std::string(rest.substr(0, bar));
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
    }
    CalculationInputs inputs{texts[0],
                             texts[1],
                             texts[2],
                             texts[3],
                             static_cast<Configuration>(choice[0] % 6),
                             static_cast<Pavement>(choice[1] % 3),
                             (choice[2] & 1) != 0};
    // Bit 0 of the third byte selects the barrier type, and its higher bits choose among the three
    // separators.
    const std::string_view separator = Separators[(choice[2] >> 1) % Separators.size()];

    const CalculationOutcome outcome = CalculateMaximumDeflection(inputs, separator);
    const ExpectedOutcome expected = Expect(inputs, separator);

    // A note exactly where the rule gives one, before anything else.
    const std::vector<CalculationAction> notes = ExpectedNotes(inputs, separator);
    // The notes come first, one for each box not read whole, and the findings hold exactly as
    // many.
    Require(outcome.actions.size() >= notes.size() && outcome.findings.notes.size() == notes.size(),
            "one note per box due");
    for (std::size_t i = 0; i < notes.size(); ++i) {
        Require(outcome.actions[i] == notes[i], "the note of each box not read whole, in order");
    }
    // The rest is the outcome the same texts give without any note.
    const std::span<const CalculationAction> afterNotes(
        outcome.actions.begin() + static_cast<std::ptrdiff_t>(notes.size()), outcome.actions.end());
    // After the notes, the actions must follow the expected path one for one.
    Require(afterNotes.size() == expected.actions.size(), "the actions of the driver's path");
    for (std::size_t i = 0; i < afterNotes.size(); ++i) {
        const CalculationAction& actual = afterNotes[i];
        const CalculationAction& wanted = expected.actions[i];
        Require(actual.kind == wanted.kind, "each action of the path, in order");
        if (actual.kind == Kind::ShowFigure) {
            Require(actual.figure == wanted.figure, "the figure of the configuration and lane count");
        }
        if (actual.kind == Kind::SetResultText || actual.kind == Kind::Note) {
            Require(actual.text == wanted.text, "the result text of the result, the range notes");
        }
        if (actual.kind == Kind::Message) {
            // An expected message with empty text accepts any non-empty wording; a fixed one must
            // match exactly.
            Require(wanted.text.empty() ? !actual.text.empty() : actual.text == wanted.text, "the message text");
        }
    }
    // A path that ends in ShowOutputWindow and has a non-empty result text just before it has
    // shown a deflection; the path for more than five lanes clears the text first and so shows
    // none.
    Require(outcome.findings.deflectionShown() ==
                (expected.actions.back().kind == Kind::ShowOutputWindow && expected.actions.size() >= 2 &&
                 expected.actions[expected.actions.size() - 2].text != ""),
            "a deflection is shown exactly where one was computed and kept");
    // The total offset is not compared when it overflowed single precision.
    if (expected.checkTotalOffset) {
        Require(SameBits(outcome.findings.totalOffset, expected.totalOffset), "the total offset as formed");
    }
    return 0;
}
