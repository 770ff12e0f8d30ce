#pragma once

#include "report/DesignSheet.h"

class QFont;
class QPainter;

// Draws the design sheet on one page with a painter begun on a paged device,
// in millimetres from the printable area's top-left, in font's face: the
// steps flow down two columns, wrapped where a line is too long; the chart
// takes the room left above the checker's signature line.
void DrawDesignSheetPage(const DesignSheet& sheet, QPainter& painter, const QFont& font);
