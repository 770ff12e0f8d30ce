#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"
#include "printout/PageDescription.h"

#include <string>
#include <string_view>
#include <vector>

// The printed pages as the page draws them: their title and, for each page,
// every text run, the figure's box and the chart's box, as positioned in the
// page description.
std::string PrintoutJson(const std::string& title, const std::vector<PageDescription>& pages);

// The pages Print gives for the form as it stands, laid out on area: the
// report's page, and the design sheet after it where designSheet, with the
// clear space of spaceText where that is a number of inches; "null" where no
// deflection is shown. A design sheet asked for with a space that is text but
// no number is refused, as the desktop's Print refuses it: {"refused": why}.
std::string PagePrintoutJson(const CalculationInputs& inputs, const CalculationFindings& findings,
                             const std::string& projectNumber, std::string_view spaceText, bool designSheet,
                             const PrintableArea& area, const std::string& program, const std::string& printed,
                             std::string_view decimalSeparator);
