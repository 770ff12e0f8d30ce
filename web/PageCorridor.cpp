#include "web/PageCorridor.h"

#include "corridor/CorridorChart.h"
#include "corridor/CorridorPages.h"
#include "corridor/CorridorStudy.h"
#include "printout/ChartSvg.h"
#include "web/JsonText.h"
#include "web/PrintoutJson.h"

#include <sstream>
#include <vector>

namespace
{

void AppendSite(std::string& json, const CorridorSite& site)
{
    const auto field = [&json](const char* name, std::string_view text) {
        json += name;
        AppendJsonString(json, text);
    };
    field(R"({"station":)", site.station);
    field(R"(,"site":)", site.site);
    field(R"(,"lanes":)", site.lanes);
    field(R"(,"width":)", site.width);
    field(R"(,"offset":)", site.offset);
    field(R"(,"speed":)", site.speed);
    field(R"(,"configuration":)", site.configuration);
    field(R"(,"pavement":)", site.pavement);
    json += R"(,"barrier":)";
    json += site.barrierTypeSelected ? "true" : "false";
    field(R"(,"space":)", site.clearSpace);
    field(R"(,"deflection":)", site.deflection);
    json += '}';
}

}  // namespace

std::string PageCorridor::run(std::string_view file, const BatchDecimal& decimal, const CorridorOptions& options,
                              const CorridorProgressCallback& progress)
{
    pages_.reset();
    summary_.reset();
    std::istringstream input{std::string(file)};
    std::ostringstream results;
    auto study = RunCorridorStudy(input, results, decimal, options, progress);
    results_ = std::move(results).str();
    if (!study) {
        results_.clear();
        std::string json = R"({"refused":)";
        AppendJsonString(json, study.error().reason);
        return json + '}';
    }
    summary_ = std::move(study.value().summary);
    std::vector<std::string> notes;
    for (const std::string* note : {&study.value().dialect.decimalNote, &study.value().dialect.refusedRowsNote})
        if (!note->empty())
            notes.push_back(*note);
    std::string json = R"({"notes":)";
    AppendJsonList(json, notes, [](std::string& out, const std::string& note) { AppendJsonString(out, note); });
    json += R"(,"sites":)";
    AppendJsonList(json, summary_->sites, AppendSite);
    json += R"(,"chart":)";
    AppendJsonString(json, CorridorChartSvg(*summary_));
    return json + '}';
}

std::string PageCorridor::printout(const PrintableArea& area, std::size_t first, std::size_t count)
{
    if (!summary_)
        return "null";
    if (!pages_ || area.width != pagesArea_.width || area.height != pagesArea_.height ||
        area.landscape != pagesArea_.landscape) {
        pages_.emplace(*summary_, area);
        pagesArea_ = area;
    }
    std::vector<PageDescription> described;
    for (std::size_t index = first; index < pages_->count() && index - first < count; ++index)
        described.push_back(pages_->page(index));
    std::string json = R"({"printout":)";
    // Titled as the command line titles its PDF.
    json += PrintoutJson("PCB corridor summary \u2013 " + summary_->fileName, described);
    json += R"(,"pages":)";
    json += std::to_string(pages_->count());
    json += R"(,"chart":)";
    const bool chart = first == 0 && !described.empty() && described.front().chart;
    AppendJsonString(json, chart ? ChartSvg(DescribeCorridorChart(*summary_, described.front().chart->width * 100,
                                                                  described.front().chart->height * 100))
                                 : std::string());
    return json + '}';
}
