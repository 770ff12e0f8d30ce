#pragma once

#include "calculation/CalculationInputs.h"
#include "calculation/Figure.h"

#include <QString>

#include <array>
#include <optional>

// What the report prints, gathered from the two windows at the moment of the
// print so the drawing never reaches into a window. Texts are kept exactly as
// they stand in their boxes.
struct ReportContent
{
    QString projectNumber;
    QString laneCountText;
    QString laneWidthText;
    QString barrierOffsetText;
    QString designSpeedText;
    Configuration configuration = Configuration::None;
    Pavement pavement = Pavement::None;
    bool barrierTypeSelected = false;
    QString resultText;
    // For each input box whose text the calculation did not read whole, the
    // value it read (empty for the others); printed beside the text.
    std::array<QString, InputBoxCount> readAs;
    // The total offset where it lies beyond the tables (empty otherwise), and
    // whether the design speed does: the deflection is then extrapolated.
    QString totalOffsetBeyondTables;
    bool designSpeedBeyondTables = false;
    // Chosen with ReportFigure; empty prints no figure.
    std::optional<Figure> figure;
};
