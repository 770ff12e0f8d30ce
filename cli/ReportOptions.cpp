/*
 * Declares the report options the commands share. --report takes a non-empty path, and --landscape
 * and --paper are accepted only with it. pageSize turns the chosen paper name into a Qt page size,
 * or the default where none was named.
 */
#include "cli/ReportOptions.h"

#include "report/DefaultPaper.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <string_view>
#include <vector>

QPageSize::PageSizeId ReportOptions::pageSize() const
{
    if (paper.empty())
        return DefaultPaper();
    // The parser has already made the name one of the table's.
    const auto found =
        std::find_if(Papers.begin(), Papers.end(), [this](const PaperSize& named) { return named.name == paper; });
    return PageSizeOf(*found);
}

CLI::Option* AddReportOptions(CLI::App& command, ReportOptions& options, const std::string& what)
{
    CLI::Option* report = command.add_option("--report", options.path, what)
                              ->check(CLI::Validator(
                                  [](const std::string& path) {
                                      // An empty message is the validator's pass, so only an empty
                                      // file name, as "--report=" gives, is refused.
                                      return path.empty() ? std::string("the file name is empty") : std::string();
                                  },
                                  "FILE.pdf"));
    command.add_flag("--landscape", options.landscape, "Lay the report out in landscape (portrait otherwise)")
        ->needs(report);
    std::vector<std::string> names;
    for (const PaperSize& named : Papers)
        names.emplace_back(named.name);
    command
        .add_option(
            "--paper", options.paper,
            "Paper of the report, named in any case (default: Letter where the locale's country uses it, else A4)")
        ->transform(CLI::IsMember(names, CLI::ignore_case))
        ->needs(report);
    return report;
}
