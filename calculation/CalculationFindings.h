#pragma once

#include "calculation/CalculationInputs.h"
#include "calculation/Figure.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A box whose text was not read whole: the text as typed and the value read,
// so that a printed record can say what was computed beside what was typed.
struct ReadingNote
{
    InputBox box;
    std::string text;
    double valueRead = 0;

    friend bool operator==(const ReadingNote&, const ReadingNote&) = default;
};

// A value the model was evaluated with that lies beyond its tables: the
// deflection there is extrapolated.
struct RangeNote
{
    enum class Quantity
    {
        TotalOffset,  // beyond 8 to 62 ft
        DesignSpeed,  // beyond 30 to 80 mph
    };

    Quantity quantity;
    double value = 0;  // ft or mph

    friend bool operator==(const RangeNote&, const RangeNote&) = default;
};

// Why a calculation stopped before it published a result; the user corrects
// the inputs and calculates again.
enum class CalculationStop
{
    LaneCountWarning,  // the lane count does not match the configuration
    Overflow,          // a number could not be converted or computed with
};

// The numbers read from the four texts, as the total offset was formed from them.
struct SiteNumbers
{
    std::int16_t laneCount;
    float laneWidth;      // ft
    float barrierOffset;  // ft
    float designSpeed;    // mph

    friend bool operator==(const SiteNumbers&, const SiteNumbers&) = default;
};

// What one calculation found, in the order it found it, as numbers: each
// surface (the windows' script, the command line's lines, the batch's
// columns, the page and the report) writes them in its own number format.
struct CalculationFindings
{
    std::vector<ReadingNote> notes;
    // Set only where the model was evaluated.
    std::vector<RangeNote> rangeNotes;
    // The total offset D (ft) as formed; empty when the calculation stopped before.
    std::optional<float> totalOffset;
    // The numbers D was formed from; set with it.
    std::optional<SiteNumbers> numbers;
    // The figure of the configuration and lane count, chosen once D is formed.
    std::optional<Figure> figure;
    // What stopped the calculation, and the box to correct; nothing below is then set.
    std::optional<CalculationStop> stop;
    std::optional<InputBox> boxToCorrect;
    // Why no deflection was computed although the calculation went through.
    bool pavementMissing = false;
    bool barrierTypeMissing = false;
    // The model's deflection (in).
    std::optional<float> deflection;
    // More than five lanes: the deflection is withdrawn and the figure hidden.
    bool tooManyLanes = false;

    bool notComputed() const { return pavementMissing || barrierTypeMissing; }

    // Whether the output window ends up showing a deflection: the one outcome
    // whose number may be used, printed or reported.
    bool deflectionShown() const { return !stop && deflection && !tooManyLanes; }

    // The figure the output window ends up showing.
    std::optional<Figure> shownFigure() const { return tooManyLanes ? std::nullopt : figure; }

    // The deflection the output window's result box ends up holding; none
    // where it ends up empty.
    std::optional<float> shownDeflection() const
    {
        if (!deflectionShown())
            return std::nullopt;
        return deflection;
    }
};

// The note a reading gets, as the user reads it, the value read with the
// given decimal separator: "Lane Width (w): "12,5" was read as 12"; an empty
// or blank box: "Barrier Offset (L): the box is empty and was read as 0".
std::string NoteText(const ReadingNote& note, std::string_view decimalSeparator);

// The note of a value beyond the tables: "Design Speed (Vd): 90 mph lies
// beyond the tables' 30 to 80 mph; the deflection is extrapolated."
std::string RangeNoteText(const RangeNote& note, std::string_view decimalSeparator);

// Every note of a calculation in one line, each a sentence, as the output
// window keeps them beside the result once their messages are closed; empty
// where there are none.
std::string NotesText(const std::vector<ReadingNote>& notes, const std::vector<RangeNote>& rangeNotes,
                      std::string_view decimalSeparator);
