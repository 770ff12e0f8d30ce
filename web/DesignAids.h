#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"

#include <string>
#include <string_view>

// What the page shows below a result where asked for, as calc writes it after
// its result: with spaceText (inches) the clear space's verdict and scans, with
// explain the calculation's steps. Empty where no deflection is shown or
// nothing was asked for; a space that is not a number of inches says so, as
// calc refuses it.
std::string PageDesignAidsText(const CalculationInputs& inputs, const CalculationFindings& findings,
                               std::string_view spaceText, bool explain, std::string_view decimalSeparator);

// The site's chart in JSON (ChartJson), with the clear space's line where
// spaceText is a number of inches, its words' numbers with decimalSeparator;
// "null" where no deflection is shown.
std::string PageChartJson(const CalculationInputs& inputs, const CalculationFindings& findings,
                          std::string_view spaceText, std::string_view decimalSeparator);

// The site's chart as the SVG that chart --output writes, laid out in a box of
// width x height units, with the clear space's line where spaceText is a
// number of inches; empty where no deflection is shown.
std::string PageChartSvg(const CalculationInputs& inputs, const CalculationFindings& findings,
                         std::string_view spaceText, std::string_view decimalSeparator, double width, double height);
