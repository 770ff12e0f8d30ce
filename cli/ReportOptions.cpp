#include "cli/ReportOptions.h"

#include "report/DefaultPaper.h"

#include <CLI/CLI.hpp>

QPageSize::PageSizeId ReportOptions::pageSize() const
{
    if (paper.empty())
        return DefaultPaper();
    return paper == "letter" ? QPageSize::Letter : QPageSize::A4;
}

CLI::Option* AddReportOptions(CLI::App& command, ReportOptions& options, const std::string& what)
{
    CLI::Option* report = command.add_option("--report", options.path, what)
                              ->check(CLI::Validator(
                                  [](const std::string& path) {
                                      return path.empty() ? std::string("the file name is empty") : std::string();
                                  },
                                  "FILE.pdf"));
    command.add_flag("--landscape", options.landscape, "Lay the report out in landscape (portrait otherwise)")
        ->needs(report);
    command
        .add_option("--paper", options.paper,
                    "Paper of the report (default: Letter where the locale's country uses it, else A4)")
        ->check(CLI::IsMember({"letter", "a4"}))
        ->needs(report);
    return report;
}
