#pragma once

#include "corridor/CorridorSummary.h"
#include "printout/PageDescription.h"

#include <cstddef>
#include <string>
#include <vector>

// The corridor summary's pages on a printable area: first the counts, the
// largest deflection and the chart's box; then the table of every site in
// station order, its header on every page, each page's notes as footnotes
// under a mark. Only where each page's rows begin is held; a page is laid out
// when asked for, so that a long corridor is written page by page. The
// summary must outlive the pages.
class CorridorPages
{
public:
    CorridorPages(const CorridorSummary& summary, const PrintableArea& area);

    std::size_t count() const { return tableStarts_.size() + 1; }

    // The page at index (from 0); the first holds the chart's box.
    PageDescription page(std::size_t index) const;

private:
    PageDescription firstPage() const;
    PageDescription tablePage(std::size_t index, std::size_t first, std::size_t end) const;

    const CorridorSummary& summary_;
    PrintableArea area_;
    std::vector<std::size_t> tableStarts_;
};

// The summary's title, as its document names it: "PCB corridor summary –
// file".
std::string CorridorTitle(const CorridorSummary& summary);
