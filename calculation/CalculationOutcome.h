#pragma once

#include "calculation/CalculationInputs.h"
#include "calculation/Figure.h"

#include <optional>
#include <string>
#include <vector>

// One window action of a calculation's outcome.
struct CalculationAction
{
    enum class Kind
    {
        ShowFigure,        // figure visible, the other eight hidden
        HideAllFigures,
        SetResultText,     // text goes into txtdef
        Message,           // modal box with text, one OK button
        ShowOutputWindow,  // not modal, brought to the front
        EndProgram,        // every window closes, no later action runs
        Note,              // as Message: a text was not read whole; notes open the list
    };

    Kind kind;
    Figure figure = Figure::Pic1;  // ShowFigure only
    std::string text;              // Note, SetResultText and Message only

    friend bool operator==(const CalculationAction&, const CalculationAction&) = default;
};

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

// The ordered actions the output window carries out for one calculation.
struct CalculationOutcome
{
    std::vector<CalculationAction> actions;
    // The total offset D (ft) as formed, for callers that report it; empty when
    // the calculation stopped before D existed.
    std::optional<float> totalOffset;
    // The boxes whose Note actions open the list, in the same order.
    std::vector<ReadingNote> notes;

    bool endsProgram() const
    {
        return !actions.empty() && actions.back().kind == CalculationAction::Kind::EndProgram;
    }
};
