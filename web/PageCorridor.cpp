/*
 * Runs a corridor study for the page in two calls and keeps the state between them. compute reads
 * the file through a progress-counting stream and runs the batch pipeline. It then holds both the
 * dialect and the written results. summarize reads those results back into a summary. chartSvg and
 * printout draw from that summary, and printout caches its laid-out pages for the last printable
 * area. Each step clears what depends on it, so a failed step leaves nothing from an earlier study
 * to draw from.
 */
#include "web/PageCorridor.h"

#include "batch/BatchPipeline.h"
#include "corridor/CorridorChart.h"
#include "corridor/CorridorPages.h"
#include "corridor/CorridorResults.h"
#include "corridor/ProgressInput.h"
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

std::string Refused(std::string_view why)
{
    std::string json = R"({"refused":)";
    AppendJsonString(json, why);
    return json + '}';
}

}  // namespace

std::string PageCorridor::compute(std::string_view file, const BatchDecimal& decimal,
                                  const CorridorProgressCallback& progress)
{
    // Cleared first so that a refused file leaves no results, summary or pages behind, and a later
    // summarize refuses.
    pages_.reset();
    summary_.reset();
    results_.clear();
    std::istringstream input{std::string(file)};
    // counted sits between the file's buffer and the stream the pipeline reads, so progress is
    // told as the pipeline takes bytes.
    ProgressInput counted(*input.rdbuf(), progress);
    std::istream read(&counted);
    BatchPipeline pipeline;
    auto held = pipeline.hold(read, decimal, {});
    counted.finish();
    std::ostringstream results;
    // The results are written only once the file was held; the refusal's reason comes from
    // whichever step failed.
    const auto written = held ? pipeline.writeTo(results, held.value()) : Result<void, BatchPipeline::Fault>();
    if (!held || !written)
        return Refused(held ? written.error().reason : held.error().reason);
    dialect_ = std::move(held.value());
    results_ = std::move(results).str();
    std::vector<std::string> notes;
    // Only the non-empty notes are listed, the decimal note before the refused-rows note.
    for (const std::string* note : {&dialect_.decimalNote, &dialect_.refusedRowsNote})
        if (!note->empty())
            notes.push_back(*note);
    std::string json = R"({"notes":)";
    AppendJsonList(json, notes, [](std::string& out, const std::string& note) { AppendJsonString(out, note); });
    return json + '}';
}

std::string PageCorridor::summarize(const CorridorOptions& options, const CorridorProgressCallback& progress)
{
    pages_.reset();
    summary_.reset();
    if (results_.empty())
        return Refused({});
    // Read back from the results held for their download, as they are.
    std::istringstream results(results_);
    auto summary = ReadCorridorResults(results, dialect_, options, progress);
    if (!summary)
        return Refused(summary.error());
    summary_ = std::move(summary.value());
    std::string json = R"({"sites":)";
    AppendJsonList(json, summary_->sites, AppendSite);
    return json + '}';
}

std::string PageCorridor::chartSvg() const
{
    return summary_ ? CorridorChartSvg(*summary_) : std::string();
}

std::string PageCorridor::printout(const PrintableArea& area, std::size_t first, std::size_t count)
{
    if (!summary_)
        return "null";
    // Pages are laid out again only when the area's width, height or orientation changed, so
    // asking for later pages on the same area reuses them.
    if (!pages_ || area.width != pagesArea_.width || area.height != pagesArea_.height ||
        area.landscape != pagesArea_.landscape) {
        pages_.emplace(*summary_, area);
        pagesArea_ = area;
    }
    std::vector<PageDescription> described;
    // Stops at the last page or after count pages: with 10 pages, first 8 and count 5 it gives
    // pages 8 and 9; a first past the end gives none.
    for (std::size_t index = first; index < pages_->count() && index - first < count; ++index)
        described.push_back(pages_->page(index));
    std::string json = R"({"printout":)";
    // Titled as the command line titles its PDF.
    json += PrintoutJson(CorridorTitle(*summary_), described);
    json += R"(,"pages":)";
    json += std::to_string(pages_->count());
    json += R"(,"chart":)";
    // The chart goes only with the batch that starts at page 0, drawn at the chart box's width and
    // height times 100.
    const bool chart = first == 0 && !described.empty() && described.front().chart;
    AppendJsonString(json, chart ? ChartSvg(DescribeCorridorChart(*summary_, described.front().chart->width * 100,
                                                                  described.front().chart->height * 100))
                                 : std::string());
    return json + '}';
}
