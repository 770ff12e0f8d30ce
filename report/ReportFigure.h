#pragma once

#include "calculation/CalculationInputs.h"
#include "calculation/Figure.h"

#include <array>
#include <optional>

// Which of M1 ... M5 the output window shows, in that order.
using DividedFiguresVisible = std::array<bool, 5>;

// The figure the report draws. An undivided configuration always gets its own
// figure, shown or not; the divided configuration gets the first divided figure
// the output window shows, since the lane count is not read again at print time.
std::optional<Figure> ReportFigure(Configuration configuration,
                                   const DividedFiguresVisible& dividedFiguresVisible);
