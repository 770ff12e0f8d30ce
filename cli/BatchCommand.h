#pragma once

#include "cli/CommandLine.h"
#include "cli/ReportOptions.h"

#include <string>

// What batch takes: the file, the decimal separator to write, the report and
// the corridor's summary.
struct BatchOptions
{
    std::string path;      // empty: standard input
    std::string decimal;   // point, comma, or empty for the file's own
    ReportOptions report;  // its paper and orientation serve the corridor's summary too
    bool designSheet = false;
    std::string corridor;       // the summary's PDF; empty: none
    std::string corridorChart;  // the corridor's chart alone; empty: none
    std::string project;        // the summary's project number
    std::string stationUnit = "ft";

    // Whether pages or charts are drawn, which needs Qt's fonts.
    bool draws() const { return !report.path.empty() || !corridor.empty() || !corridorChart.empty(); }
};

// Adds batch and its options, which fill options.
CLI::App* AddBatchCommand(CLI::App& app, BatchOptions& options);

// Calculates every site of the file onto standard output, written as the file
// was; a report needs a QGuiApplication.
ExitStatus RunBatch(const BatchOptions& options);
