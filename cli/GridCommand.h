#pragma once

#include "cli/CommandLine.h"

#include <string>

namespace CLI
{
class App;
}  // namespace CLI

// What grid takes: the pavement and the ranges, as typed.
struct GridOptions
{
    std::string pavement;
    std::string offsets;  // ft, FROM:TO:STEP
    std::string speeds;   // mph, FROM:TO:STEP
};

// Adds grid and its options, which fill options.
CLI::App* AddGridCommand(CLI::App& app, GridOptions& options);

// Writes the deflection table over the ranges, as CSV.
ExitStatus RunGrid(const GridOptions& options);
