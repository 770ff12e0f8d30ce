#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"
#include "calculation/ClearSpace.h"
#include "printout/PageDescription.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the design sheet prints: who printed it and when, the result, the
// calculation's steps, the clear space's lines where one was given; the
// site's chart fills the room left.
struct DesignSheetContent
{
    std::string projectNumber;
    std::string program;  // the program's name and version
    std::string printed;  // the date, as 2026-03-14
    std::string resultText;
    std::vector<std::string> steps;       // a line each, wrapped here
    std::optional<std::string> space;     // the clear space's value as printed, where one was given
    std::vector<std::string> clearSpace;  // the verdict and the scans' lines
};

// The design sheet of a calculation that shows a deflection, with its clear
// space's lines where clearSpace is given; numbers with decimalSeparator but
// in the steps, which a checker reads back with '.'.
DesignSheetContent DesignSheetOf(const CalculationInputs& inputs, const CalculationFindings& findings,
                                 const std::optional<ClearSpaceFindings>& clearSpace, std::string projectNumber,
                                 std::string program, std::string printed, std::string_view decimalSeparator);

// The design sheet on the printable area: the headings, the project number
// on at most two lines, the steps down two columns (a step whole in one
// column, wrapped lines indented), the clear space, the chart's box in the
// room left, and the checker's line at the foot. On paper too small for them
// all, the whole sheet is drawn smaller.
PageDescription LayOutDesignSheet(const DesignSheetContent& content, const PrintableArea& area);
