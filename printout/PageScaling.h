#pragma once

#include "printout/PageDescription.h"

// What a page laid out on some area reaches, and the same page drawn smaller
// or moved, for papers a page was not drawn for.

// The right edge of its rightmost text or box, in millimetres.
double RightmostEdge(const PageDescription& page);

// The bottom of its lowest text (one line spacing below its top) or box.
double LowestEdge(const PageDescription& page);

// The page moved right by shift and then drawn at scale (texts' sizes too),
// on area.
PageDescription Scaled(PageDescription page, double shift, double scale, const PrintableArea& area);
