#pragma once

#include "corridor/CorridorOptions.h"
#include "corridor/CorridorSite.h"

#include <cstddef>
#include <string>
#include <vector>

// A corridor's summary: every site of a batch file in station order, what
// the first page counts, and what the chart and the table are drawn from.
// Holds a small record per site, never a page.
struct CorridorSummary
{
    std::string project;
    std::string fileName;
    StationUnit stationUnit = StationUnit::Feet;
    bool stationColumn = false;          // else the row numbers stand in for stations
    bool clearSpaceColumn = false;       // the file has space_behind
    std::string decimalSeparator = ".";  // of the numbers, as the batch wrote them
    // In station order; ties in file order, sites that cannot be placed last.
    std::vector<CorridorSite> sites;
    std::size_t computed = 0;  // with a deflection
    std::size_t fit = 0;
    std::size_t notFit = 0;
    std::size_t offChart = 0;  // without a station that can be placed
    // The places in sites of every site with the largest deflection, in
    // station order; none where no site was computed.
    std::vector<std::size_t> largest;
};

// Puts the sites in station order (stable: ties keep the file's order; sites
// without a place after the rest, in the file's order) and counts them.
void OrderAndCount(CorridorSummary& summary);
