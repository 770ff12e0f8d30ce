#pragma once

#include "calculation/CalculationInputs.h"
#include "calculation/Figure.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A box whose text was not read whole: the text as typed and the value read,
// written as the result text is, so that a printed record can say what was
// computed beside what was typed.
struct ReadingNote
{
    InputBox box;
    std::string text;
    std::string valueRead;

    friend bool operator==(const ReadingNote&, const ReadingNote&) = default;
};

// Why a calculation stopped before it published a result.
enum class CalculationStop
{
    LaneCountWarning,  // the lane count does not match the configuration
    Overflow,          // a number could not be converted or computed with
};

// What one calculation found, in the order it found it. The windows' script,
// the command line's lines, the batch's columns and the report are all read
// from this record.
struct CalculationFindings
{
    std::vector<ReadingNote> notes;
    // The total offset D (ft) as formed; empty when the calculation stopped before.
    std::optional<float> totalOffset;
    // The figure of the configuration and lane count, chosen once D is formed.
    std::optional<Figure> figure;
    // What stopped the calculation; nothing below is then set.
    std::optional<CalculationStop> stop;
    // Why no deflection was computed although the calculation went through.
    bool pavementMissing = false;
    bool barrierTypeMissing = false;
    // The model's deflection, and its result text in the user's format.
    std::optional<float> deflection;
    std::string resultText;
    // More than five lanes: the figure is hidden and the result shown as 0.
    bool tooManyLanes = false;

    // The figure the output window ends up showing.
    std::optional<Figure> shownFigure() const { return tooManyLanes ? std::nullopt : figure; }

    // The text the output window's result box ends up holding; empty when the
    // calculation stopped before it set one.
    std::string_view shownResultText() const
    {
        if (stop)
            return {};
        if (tooManyLanes || !deflection)
            return "0";
        return resultText;
    }
};

// The note a reading gets, as the user reads it: "Lane Width (w): "12,5" was read as 12".
std::string NoteText(const ReadingNote& note);
