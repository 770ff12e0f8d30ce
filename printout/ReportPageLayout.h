#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"
#include "calculation/Figure.h"
#include "printout/PageDescription.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// What the report's page prints, as Print gathers it from the two windows:
// the texts exactly as they stand in their boxes (UTF-8), the selections,
// the result text, and what the calculation read and found.
struct ReportPageContent
{
    std::string projectNumber;
    std::array<std::string, InputBoxCount> texts;  // in the order of InputBox
    Configuration configuration = Configuration::None;
    Pavement pavement = Pavement::None;
    bool barrierTypeSelected = false;
    std::string resultText;
    // For each box whose text the calculation did not read whole, the value
    // it read (empty for the others).
    std::array<std::string, InputBoxCount> readAs;
    // The total offset where it lies beyond the tables (empty otherwise), and
    // whether the design speed does.
    std::string totalOffsetBeyondTables;
    bool designSpeedBeyondTables = false;
    std::optional<Figure> figure;  // none prints no figure
};

// The page of a calculation whose inputs still stand as they were typed: what
// it read and found, its numbers with decimalSeparator, and the figure the
// report draws for it.
ReportPageContent ReportPageOf(const CalculationInputs& inputs, const CalculationFindings& findings,
                               std::string projectNumber, std::string_view decimalSeparator);

// The report's page on the printable area, on any paper: every line where
// the report has always put it, in the report font at 12 points, on columns as
// wide as a Letter page's at the most, centred on wider paper; a project
// number too long for its line goes on below itself, two lines at the most,
// and an input text too long for its line is cut before its unit and notes. A
// figure wider or taller than the room it has is scaled down to fit it,
// keeping its proportions. Where the lines that cannot be cut, or the figure's
// least room below them, need more than the area, the whole page is drawn
// smaller.
PageDescription LayOutReportPage(const ReportPageContent& content, const PrintableArea& area);

// The title of a report about subject (a project, a batch file): "PCB
// deflection report – subject", or without a subject the bare name.
std::string ReportTitle(std::string_view subject);
