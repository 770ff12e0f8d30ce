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
// download, then read back into the summary for its view and its printout.
// Two steps, so that the results are offered while the summary is read.
class PageCorridor
{
public:
    // Computes file, progress told as it goes. Gives, as JSON, why it was
    // refused ({"refused": why}) or {"notes": the notes batch writes to
    // standard error}.
    std::string compute(std::string_view file, const BatchDecimal& decimal, const CorridorProgressCallback& progress);

    // The results computed last, byte for byte as batch writes them.
    const std::string& results() const { return results_; }

    // Reads the results computed last back into the summary; gives, as JSON,
    // {"sites": [{"station", "site", "lanes", "width", "offset", "speed",
    // "configuration", "pavement", "barrier", "space", "deflection"}, ...]} in
    // station order, or {"refused": why}.
    std::string summarize(const CorridorOptions& options, const CorridorProgressCallback& progress);

    // The summary's chart as --corridor-chart writes it as SVG; empty before
    // a summary.
    std::string chartSvg() const;

    // The summary laid out on area, as the command line prints it, from page
    // first, up to count pages, so that a long corridor's come a few at a
    // time: {"printout": those pages (PrintoutJson), "pages": how many there
    // are in all, "chart": the first page's chart as SVG, in hundredths of a
    // millimetre, where first is 0}; "null" before a summary.
    std::string printout(const PrintableArea& area, std::size_t first, std::size_t count);

private:
    BatchDialect dialect_;
    std::string results_;
    std::optional<CorridorSummary> summary_;
    // The summary's pages on the area last asked for.
    std::optional<CorridorPages> pages_;
    PrintableArea pagesArea_;
};
