#pragma once

#include "batch/BatchCsv.h"
#include "corridor/CorridorOptions.h"
#include "corridor/CorridorPages.h"
#include "corridor/CorridorSummary.h"
#include "printout/PageDescription.h"

#include <optional>
#include <string>
#include <string_view>

// A corridor study as the page runs it, in a worker of its own: a batch
// file's bytes computed as batch computes them, the results held for their
// download and the summary for its view and its printout.
class PageCorridor
{
public:
    // Runs the study of file, progress told as it goes. Gives, as JSON, why
    // it was refused ({"refused": why}) or what the view shows: {"notes": the
    // notes batch writes to standard error, "sites": [{"station", "site",
    // "lanes", "width", "offset", "speed", "configuration", "pavement",
    // "barrier", "space", "deflection"}, ...] in station order, "chart": the
    // chart's SVG as --corridor-chart writes it}.
    std::string run(std::string_view file, const BatchDecimal& decimal, const CorridorOptions& options,
                    const CorridorProgressCallback& progress);

    // The last study's results, byte for byte as batch writes them.
    const std::string& results() const { return results_; }

    // The last study's summary laid out on area, as the command line prints
    // it, from page first, up to count pages, so that a long corridor's come
    // a few at a time: {"printout": those pages (PrintoutJson), "pages": how
    // many there are in all, "chart": the first page's chart as SVG, in
    // hundredths of a millimetre, where first is 0}; "null" before a study.
    std::string printout(const PrintableArea& area, std::size_t first, std::size_t count);

private:
    std::string results_;
    std::optional<CorridorSummary> summary_;
    // The summary's pages on the area last asked for.
    std::optional<CorridorPages> pages_;
    PrintableArea pagesArea_;
};
