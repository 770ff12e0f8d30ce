#pragma once

#include "calculation/DeflectionChart.h"

#include <string>

// A site's chart as the page draws it, in JSON, every number the shortest
// text that reads back to the same double: {"designSpeed", "barrierOffset",
// "deflection", "speedRange": [from, to], "speedCurves": [{"totalOffset",
// "runs": [[[x, y], ...], ...]}, ...], "offsetRange", "offsetCurve": {...},
// "clearSpace": inches or null}.
std::string ChartJson(const DeflectionChart& chart);
