#pragma once

#include "calculation/CalculationInputs.h"
#include "calculation/Figure.h"

#include <optional>

// The figure the report draws. An undivided configuration always gets its own
// figure, shown or not; the divided configuration gets the divided figure the
// output window shows, since the lane count is not read again at print time.
std::optional<Figure> ReportFigure(Configuration configuration, std::optional<Figure> shownFigure);
