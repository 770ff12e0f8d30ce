#pragma once

#include "printout/ChartDescription.h"

#include <string>

// The chart as an SVG document of the description's size, every mark as the
// description places it (the hatching as lines, no patterns or clip paths,
// which renderers read each their own way), on a white ground, its text in
// the report font. The page shows this text as it is; the command line writes
// it to a file.
std::string ChartSvg(const ChartDescription& chart);
