#include "cli/ReportOptions.h"

#include "report/DefaultPaper.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace
{

struct PaperName
{
    std::string_view name;
    QPageSize::PageSizeId size;
};

// The papers by the names CUPS and the printer dialog give them. B5 is ISO's
// 176 x 250 mm, which CUPS calls ISOB5; its B5 is the Japanese one, jis-b5
// here. Executive is CUPS's 7.25 x 10.5 in.
constexpr std::array<PaperName, 9> PaperNames = {{
    {"a3", QPageSize::A3},
    {"a4", QPageSize::A4},
    {"a5", QPageSize::A5},
    {"b5", QPageSize::B5},
    {"jis-b5", QPageSize::JisB5},
    {"letter", QPageSize::Letter},
    {"legal", QPageSize::Legal},
    {"tabloid", QPageSize::Tabloid},
    {"executive", QPageSize::ExecutiveStandard},
}};

}  // namespace

QPageSize::PageSizeId ReportOptions::pageSize() const
{
    if (paper.empty())
        return DefaultPaper();
    // The parser has already made the name one of the table's.
    const auto found = std::find_if(PaperNames.begin(), PaperNames.end(),
                                    [this](const PaperName& named) { return named.name == paper; });
    return found->size;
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
    std::vector<std::string> names;
    for (const PaperName& named : PaperNames)
        names.emplace_back(named.name);
    command
        .add_option(
            "--paper", options.paper,
            "Paper of the report, named in any case (default: Letter where the locale's country uses it, else A4)")
        ->transform(CLI::IsMember(names, CLI::ignore_case))
        ->needs(report);
    return report;
}
