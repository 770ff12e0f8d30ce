#pragma once

#include "cli/CommandLine.h"
#include "cli/ReportOptions.h"

#include <string>

// What batch takes: the file, the decimal separator to write and the report.
struct BatchOptions
{
    std::string path;     // empty: standard input
    std::string decimal;  // point, comma, or empty for the file's own
    ReportOptions report;
    bool designSheet = false;
};

// Adds batch and its options, which fill options.
CLI::App* AddBatchCommand(CLI::App& app, BatchOptions& options);

// Calculates every site of the file onto standard output, written as the file
// was; a report needs a QGuiApplication.
ExitStatus RunBatch(const BatchOptions& options);
