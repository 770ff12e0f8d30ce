#pragma once

#include "cli/CommandLine.h"
#include "cli/SiteOptions.h"

#include <string>

// What chart takes: the site as calc takes it, with its clear space, and the file.
struct ChartOptions
{
    SiteOptions site;
    std::string output;  // .svg, .png or .pdf
};

// Adds chart and its options, which fill options.
CLI::App* AddChartCommand(CLI::App& app, ChartOptions& options);

// Calculates the site as calc does, with its notes on standard error, and
// writes its chart; numbers use the user's decimal separator. A
// QGuiApplication must exist.
ExitStatus RunChart(const ChartOptions& options);
