#pragma once

#include "printout/PageDescription.h"
#include "report/ChartDrawing.h"

class QFont;
class QImage;
class QPaintDevice;
class QPainter;
class QString;

// The printable area of a page being drawn on device, in millimetres.
PrintableArea PrintableAreaOf(const QPaintDevice& device);

// Draws a page as described on the painter's device, placing each text, the
// figure's bitmap and the chart where the description says and nothing else:
// the text in font's face at each run's size and weight, kerning off, as it
// was measured. figure is the bitmap of the description's figure (unused
// without one); chart, where given, is laid out for the chart's box and drawn
// in it, where there is one.
void DrawPageDescription(QPainter& painter, const PageDescription& page, const QFont& font, const QImage& figure,
                         const ChartLayout& chart);
