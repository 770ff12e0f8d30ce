#pragma once

#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"
#include "calculation/ClearSpace.h"
#include "calculation/DeflectionChart.h"

#include <optional>
#include <string>

// The design aids of a calculation that shows a deflection
// (findings.deflectionShown()), each from its inputs and findings, on the
// pavement's table.

// The clear space's verdict and scans for a space behind the barrier (in).
ClearSpaceFindings SiteClearSpace(const CalculationInputs& inputs, const CalculationFindings& findings, double space);

// The calculation's steps as text, a line each.
std::string SiteStepsText(const CalculationInputs& inputs, const CalculationFindings& findings);

// The site's chart; clearSpace, where given, draws its line.
DeflectionChart SiteChart(const CalculationInputs& inputs, const CalculationFindings& findings,
                          const std::optional<ClearSpaceFindings>& clearSpace);
