#pragma once

#include "calculation/CalculationInputs.h"
#include "cli/CommandLine.h"

#include <optional>
#include <string>

// What chart takes: the site as calc takes it, the clear space and the file.
struct ChartOptions
{
    CalculationInputs inputs;
    std::optional<double> spaceBehind;  // in
    std::string output;                 // .svg, .png or .pdf
};

// Calculates the site as calc does, with its notes on standard error, and
// writes its chart; numbers use decimalSeparator. A QGuiApplication must exist.
ExitStatus RunChart(const ChartOptions& options, const std::string& decimalSeparator);
