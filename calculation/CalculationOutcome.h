#pragma once

#include "Figure.h"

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
    };

    Kind kind;
    Figure figure = Figure::Pic1;  // ShowFigure only
    std::string text;              // SetResultText and Message only

    friend bool operator==(const CalculationAction&, const CalculationAction&) = default;
};

// The ordered actions the output window carries out for one calculation.
struct CalculationOutcome
{
    std::vector<CalculationAction> actions;
    // The total offset D (ft) as formed, for callers that report it; empty when
    // the calculation stopped before D existed.
    std::optional<float> totalOffset;

    bool endsProgram() const
    {
        return !actions.empty() && actions.back().kind == CalculationAction::Kind::EndProgram;
    }
};
