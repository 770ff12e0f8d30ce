#pragma once

#include "cli/CommandLine.h"
#include "cli/ReportOptions.h"
#include "cli/SiteOptions.h"

#include <string>

// What calc takes: a site, what to print of it, and the report to write.
struct CalcOptions
{
    SiteOptions site;
    bool actions = false;
    bool explain = false;
    bool designSheet = false;
    ReportOptions report;
    std::string projectNumber;
};

// Adds calc and its options, which fill options.
CLI::App* AddCalcCommand(CLI::App& app, CalcOptions& options);

// One calculation, as the Calculate button makes it; a report needs a
// QGuiApplication.
ExitStatus RunCalc(const CalcOptions& options);
