#pragma once

#include <QPageSize>

#include <string>

namespace CLI
{
class App;
class Option;
}  // namespace CLI

// Where and how a report is written, for calc and batch alike.
struct ReportOptions
{
    std::string path;   // empty: no report
    std::string paper;  // empty: the user's default
    bool landscape = false;

    QPageSize::PageSizeId pageSize() const;
};

// --report FILE.pdf, --landscape and --paper; gives the first, which others may need.
CLI::Option* AddReportOptions(CLI::App& command, ReportOptions& options, const std::string& what);
