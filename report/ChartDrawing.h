#pragma once

#include "printout/ChartDescription.h"

#include <functional>

class QFont;
class QPainter;
class QPointF;

// Draws a chart's description with its top-left corner at origin, one of the
// description's units to one of the painter's: every mark where the
// description places it, texts in font's face at the sizes it gives. One path
// for every device: an image, a PDF page, a printed design sheet.
void DrawChart(QPainter& painter, const ChartDescription& chart, const QPointF& origin, const QFont& font);

// A chart laid out for a box of width x height of the device's units, as a
// site's chart or the corridor's is.
using ChartLayout = std::function<ChartDescription(double width, double height)>;
