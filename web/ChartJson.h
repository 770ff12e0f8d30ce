#pragma once

#include "calculation/DeflectionChart.h"

#include <string>
#include <string_view>

// A site's chart as the page draws it, in JSON, every number the shortest
// text that reads back to the same double: {"designSpeed", "barrierOffset",
// "deflection", "speedRange": [from, to], "speedCurves": [{"totalOffset",
// "runs": [[[x, y], ...], ...]}, ...], "offsetRange", "offsetCurve": {...},
// "clearSpace": inches or null, the extrapolated spans "speedExtrapolated" and
// "offsetExtrapolated": [[from, to], ...], "siteExtrapolated", and "captions":
// the chart's words as the core writes them, numbers with decimalSeparator}.
std::string ChartJson(const DeflectionChart& chart, std::string_view decimalSeparator);
