#pragma once

#include "report/DesignSheet.h"

class QFont;
class QPainter;

// Draws the design sheet on one page with a painter begun on a paged device,
// as the page description lays it out, in font's face; true when a text had
// to be shortened to fit it.
bool DrawDesignSheetPage(const DesignSheet& sheet, QPainter& painter, const QFont& font);
