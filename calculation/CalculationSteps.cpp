/*
 * Builds a step-by-step account of one calculation from the numbers read and the model's
 * DeflectionTrace. The account lists the four readings, the total offset in double and then in
 * single precision, and the pavement table. Then come the steps of the rule the trace took, and
 * last the rounded result. Each step is a label with an optional value and unit. The helpers
 * append to one shared list, so the order of the calls is the order of the lines.
 * CalculationStepsText writes one line per step, with each number in its shortest text.
 */
#include "calculation/CalculationSteps.h"

#include "calculation/EscapedText.h"
#include "calculation/NumberText.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace
{

std::string Number(double value)
{
    NumberTextBuffer buffer;
    // WriteShortest returns the end of what it wrote, so the string is taken from the buffer's
    // start to that end and needs no terminator.
    const char* end = NumberText::WriteShortest(value, buffer);
    return std::string(static_cast<const char*>(buffer.data()), end);
}

std::string Index(std::size_t i)
{
    return std::to_string(i);
}

std::string GridOffsetText(std::size_t i)
{
    // Grid offsets start at 8 ft and are 6 ft apart: i = 3 gives "D_3 = 26 ft".
    return "D_" + Index(i) + " = " + std::to_string(8 + 6 * i) + " ft";
}

std::string GridSpeedText(std::size_t j)
{
    // Grid speeds start at 30 mph and are 10 mph apart: j = 2 gives "V_2 = 50 mph".
    return "V_" + Index(j) + " = " + std::to_string(30 + 10 * j) + " mph";
}

using Steps = std::vector<CalculationStep>;

void Say(Steps& list, std::string label)
{
    // A step with no value is printed as its label alone.
    list.push_back({std::move(label), std::nullopt, {}});
}

void Value(Steps& list, std::string label, double value, std::string unit = {})
{
    list.push_back({std::move(label), value, std::move(unit)});
}

// The two arrays pair up by index: c5 with V^5 down to c1 with V; c0 has no power.
constexpr std::array<std::string_view, 6> CurveNames = {"c5", "c4", "c3", "c2", "c1", "c0"};
constexpr std::array<std::string_view, 5> PowerNames = {"V^5", "V^4", "V^3", "V^2", "V"};

void SpeedCurve(Steps& list, const DeflectionTrace& trace)
{
    Say(list, "Rule: the speed curve of grid offset " + GridOffsetText(trace.offsetIndex) +
                  ", as 30 <= Vd <= 80 mph: y(V) = c5 × V^5 + c4 × V^4 + c3 × V^3 + c2 × V^2 + c1 × V + c0 at V = Vd");
    for (std::size_t k = 0; k < 6; ++k) {
        const std::string c(CurveNames[k]);
        Value(list, c, trace.coefficients[k]);
        if (k < 5) {
            const std::string power(PowerNames[k]);
            // Powers are listed from V^5 to V^2 only; V itself is not listed, though its term
            // still is.
            if (k < 4)
                Value(list, power, trace.powers[k]);
            Value(list, c + " × " + power, trace.terms[k]);
        }
    }
    // The trace must hold its unrounded result here, because it is read without a check.
    Value(list, "Result before rounding: the sum of the terms in order", *trace.unrounded, "in");
}

void Line(Steps& list, const DeflectionTrace& trace)
{
    const std::string i = Index(trace.offsetIndex);
    const bool above = trace.rule == DeflectionRule::LineAbove80;
    // Above 80 mph the line starts at column 5, the 80 mph grid value, and steps by the last 10
    // mph. Below 30 mph it starts at column 0 and steps by the first 10 mph. The speed difference
    // is written so that it stays positive.
    const std::string start = above ? "T[" + i + "][5]" : "T[" + i + "][0]";
    const std::string step = above ? "H[" + i + "]" : "L[" + i + "]";
    const std::string difference = above ? "(Vd − 80)" : "(30 − Vd)";
    Say(list, std::string("Rule: the line ") + (above ? "above 80" : "below 30") + " mph on grid offset " +
                  GridOffsetText(trace.offsetIndex) + ", from the grid value at " + (above ? "80" : "30") + " mph");
    Value(list, start, trace.lineStart, "in");
    Value(list, step + (above ? " = T[" + i + "][5] − T[" + i + "][4]" : " = T[" + i + "][1] − T[" + i + "][0]"),
          trace.lineStep, "in");
    // Dropping the first and last bytes removes the ASCII parentheses: "(Vd − 80)" becomes "Vd −
    // 80".
    Value(list, difference.substr(1, difference.size() - 2), trace.speedDifference, "mph");
    // The step is the change over one 10 mph grid interval, so it is divided by 10.
    Value(list, "(" + difference + " × " + step + ") / 10", trace.change, "in");
    Value(list,
          "Result before rounding: " + start + (above ? " + " : " − ") + "(" + difference + " × " + step + ") / 10",
          *trace.unrounded, "in");
}

void Profile(Steps& list, const DeflectionTrace& trace)
{
    const std::string i = Index(trace.offsetIndex);
    // row is the T row the profile starts from, and steps is the O row whose steps it carries.
    // Both are 0 for the lower band and i for band i. The upper band starts from T[9] (62 ft) and
    // carries O[8], the step from 56 to 62 ft.
    std::size_t row = 0;
    std::size_t steps = 0;
    std::string difference;
    std::string formula;  // with j in place of the speed's index
    switch (trace.rule) {
    case DeflectionRule::LowerBand:
        Say(list, "Rule: the lower band, D < 8 ft: the 8 to 14 ft steps carried below 8 ft");
        difference = "8 − D";
        // The division by 6 turns a 6 ft grid step into a rate per foot.
        formula = "T[0][j] − ((8 − D) × O[0][j]) / 6";
        break;
    case DeflectionRule::Band:
        Say(list, "Rule: band " + i + ", between " + GridOffsetText(trace.offsetIndex) + " and " +
                      GridOffsetText(trace.offsetIndex + 1));
        row = trace.offsetIndex;
        steps = trace.offsetIndex;
        difference = "D − D_" + i;
        formula = "((D − D_" + i + ") × O[" + i + "][j]) / 6 + T[" + i + "][j]";
        break;
    default:
        Say(list, std::string("Rule: the upper band, D > 62 ft: the 56 to 62 ft steps carried beyond 62 ft") +
                      (trace.profileRounded ? "; this table rounds p_0 and p_1 to single precision" : ""));
        row = 9;
        steps = 8;
        difference = "D − 62";
        formula = "((D − 62) × O[8][j]) / 6 + T[9][j]";
        break;
    }
    Value(list, difference, trace.offsetDifference, "ft");
    for (std::size_t j = 0; j < trace.profile.size(); ++j) {
        const std::string jText = Index(j);
        std::string p = formula;
        // Every 'j' becomes the column index: for j = 2 the lower band's formula reads "T[0][2] −
        // ((8 − D) × O[0][2]) / 6". The search resumes past the inserted digit.
        for (std::size_t at = p.find('j'); at != std::string::npos; at = p.find('j', at + 1))
            p.replace(at, 1, jText);
        Value(list, "T[" + Index(row) + "][" + jText + "]", trace.gridRow[j], "in");
        Value(list,
              "O[" + Index(steps) + "][" + jText + "] = T[" + Index(steps + 1) + "][" + jText + "] − T[" +
                  Index(steps) + "][" + jText + "]",
              trace.offsetSteps[j], "in");
        // Where the table rounds p_0 and p_1, those two columns show the value both before and
        // after rounding.
        if (trace.profileRounded && j < 2) {
            Value(list, "p_" + jText + " = " + p, trace.profileBeforeRounding[j], "in");
            Value(list, "p_" + jText + " rounded to single precision", trace.profile[j], "in");
        } else {
            Value(list, "p_" + jText + " = " + p, trace.profile[j], "in");
        }
    }
}

void Reading(Steps& list, const DeflectionTrace& trace, bool keepDouble)
{
    const std::string j = Index(trace.speedIndex);
    const std::string next = Index(trace.speedIndex + 1);
    std::string s;
    std::string change;
    std::string result;
    switch (trace.reading) {
    case ProfileReading::AtGridSpeed:
        Say(list, "Vd is the grid speed " + GridSpeedText(trace.speedIndex) + ": the result is p_" + j);
        Value(list, "Result before rounding: p_" + j, *trace.unrounded, "in");
        // At a grid speed there is nothing to interpolate, so no s and no change are listed.
        return;
    case ProfileReading::Below30:
        Say(list, "Vd < 30 mph: the 30 to 40 mph rate carried below 30 mph");
        s = "s = 30 − Vd";
        change = "((p_1 − p_0) × s) / 10";
        result = "p_0 − ((p_1 − p_0) × s) / 10";
        break;
    case ProfileReading::Above80:
        Say(list, "Vd > 80 mph: the 70 to 80 mph rate carried beyond 80 mph");
        s = "s = Vd − 80";
        change = "((p_5 − p_4) × s) / 10";
        result = "p_5 + ((p_5 − p_4) × s) / 10";
        break;
    case ProfileReading::Between:
        Say(list, "Vd between the grid speeds " + GridSpeedText(trace.speedIndex) + " and " +
                      GridSpeedText(trace.speedIndex + 1));
        // s is measured from the lower grid speed: Vd = 47 with speed index 1 gives "s = Vd − 40",
        // which is 7.
        s = "s = Vd − " + std::to_string(30 + 10 * trace.speedIndex);
        change = "((p_" + next + " − p_" + j + ") × s) / 10";
        result = "p_" + j + " + ((p_" + next + " − p_" + j + ") × s) / 10";
        break;
    }
    Value(list, s, trace.speedDifference, "mph");
    // Otherwise the single-precision s the reading used is listed as its own step.
    if (keepDouble)
        Say(list, "s is kept in double: the upper band below 40 mph of a table that rounds p_0 and p_1");
    else
        Value(list, "s rounded to single precision", trace.speedDifferenceAsUsed, "mph");
    Value(list, change, trace.change, "in");
    Value(list, "Result before rounding: " + result, *trace.unrounded, "in");
}

}  // namespace

std::vector<CalculationStep> CalculationStepsOf(const CalculationInputs& inputs, const SiteNumbers& numbers,
                                                const DeflectionTrace& trace)
{
    Steps list;
    // The symbols, units and read values are all indexed in InputBox order, the order the loop
    // walks.
    constexpr std::array<std::string_view, InputBoxCount> symbols = {"n", "w", "L", "Vd"};
    constexpr std::array<std::string_view, InputBoxCount> units = {"", "ft", "ft", "mph"};
    // The values shown are the single-precision numbers the total offset was formed from, with the
    // lane count already rounded.
    const std::array<double, InputBoxCount> read = {static_cast<double>(numbers.laneCount), numbers.laneWidth,
                                                    numbers.barrierOffset, numbers.designSpeed};
    for (std::size_t k = 0; k < InputBoxCount; ++k) {
        const auto box = static_cast<InputBox>(k);
        Value(list,
              std::string(InputBoxLabel(box)) + ": \"" + EscapeControlCharacters(inputs.text(box)) + "\" read as " +
                  std::string(symbols[k]),
              read[k], std::string(units[k]));
    }
    // The sum the Calculate action rounds once to single precision.
    const double sum = (static_cast<double>(numbers.laneCount) - 0.5) * static_cast<double>(numbers.laneWidth) +
                       static_cast<double>(numbers.barrierOffset);
    Value(list, "Total offset in double: (n − 0.5) × w + L", sum, "ft");
    Value(list, "D rounded to single precision", trace.totalOffset, "ft");

    // Any pavement other than asphalt is labelled concrete.
    const bool asphalt = inputs.pavement == Pavement::Asphalt;
    Say(list, std::string("Pavement table: ") + (asphalt ? "asphalt" : "concrete"));
    switch (trace.rule) {
    case DeflectionRule::SpeedCurve:
        SpeedCurve(list, trace);
        break;
    case DeflectionRule::LineAbove80:
    case DeflectionRule::LineBelow30:
        Line(list, trace);
        break;
    // The band rules build a speed profile at D and then read it at Vd.
    default:
        Profile(list, trace);
        // The upper band's rule keeps s in double below 40 mph.
        Reading(list, trace, trace.profileRounded && trace.designSpeed < 40);
        break;
    }
    // The final rounding is listed only when the trace holds a result.
    if (trace.result)
        Value(list, "Result rounded to single precision", *trace.result, "in");
    return list;
}

std::string CalculationStepsText(const std::vector<CalculationStep>& steps)
{
    std::string text;
    // Each step becomes one line: the label, then " = " and the value, then the unit when there is
    // one.
    for (const CalculationStep& step : steps) {
        text += step.label;
        if (step.value) {
            text += " = " + Number(*step.value);
            if (!step.unit.empty())
                text += ' ' + step.unit;
        }
        text += '\n';
    }
    return text;
}
