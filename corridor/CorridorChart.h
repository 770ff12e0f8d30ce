#pragma once

#include "corridor/CorridorSummary.h"
#include "printout/ChartDescription.h"

#include <string>
#include <string_view>

// What a reader of the corridor's chart is told it shows.
inline constexpr std::string_view CorridorChartLabel =
    "Chart: the maximum deflection of every site along the stations, with each site's clear space";

// The corridor's chart laid out in a box of width x height units, text and
// lines sized as in a 1600 x 1000 chart scaled by the box's tighter side:
// one point per site placed on its station (hollow where its deflection is
// extrapolated, crossed where it does not fit), each site's clear space as a
// step line, and the stations of sites not computed marked on the axis.
// Numbers use the summary's decimal separator.
ChartDescription DescribeCorridorChart(const CorridorSummary& summary, double width, double height);

// The chart at 1600 x 1000 as an SVG document, as the command line writes it.
std::string CorridorChartSvg(const CorridorSummary& summary);
