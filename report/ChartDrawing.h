#pragma once

#include "calculation/DeflectionChart.h"

#include <QString>

class QFont;
class QPainter;
class QRectF;

// Draws a site's chart into area of the painter's device: the deflection
// against design speed and against barrier offset side by side, each with its
// axes, ticks and legend, the site's point marked and the clear space drawn
// as a line over the shaded region that fits, the spans beyond the tables
// hatched and the site's point hollow where it lies beyond them. Text and
// lines are sized to the area as to a 1600 x 1000 chart, by its tighter side,
// and the plots stretch to fill the rest; text is in font's face, numbers use
// decimalSeparator. One path for every device: an SVG, an image, a PDF page.
void DrawDeflectionChart(QPainter& painter, const QRectF& area, const DeflectionChart& chart, const QFont& font,
                         const QString& decimalSeparator);
