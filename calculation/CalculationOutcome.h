#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/Figure.h"

#include <string>
#include <vector>

// One window action of a calculation's outcome.
struct CalculationAction
{
    enum class Kind
    {
        ShowFigure,  // figure visible, the other eight hidden
        HideAllFigures,
        SetResultText,     // text goes into txtdef
        Message,           // modal box with text, one OK button
        ShowOutputWindow,  // not modal, brought to the front
        Note,              // as Message: a text not read whole, a value beyond the tables; notes open the list
    };

    Kind kind;
    Figure figure = Figure::Pic1;  // ShowFigure only
    std::string text;              // Note, SetResultText and Message only

    friend bool operator==(const CalculationAction&, const CalculationAction&) = default;
};

// What a calculation found, and the ordered actions the windows carry out for
// it, derived from the findings by WindowScript.
struct CalculationOutcome
{
    std::vector<CalculationAction> actions;
    CalculationFindings findings;
};
