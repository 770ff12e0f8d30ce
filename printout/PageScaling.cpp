/*
 * Measures how far a laid-out page's content reaches to the right and downward, and makes a copy
 * of the page moved and scaled onto another printable area. Both edge measures start at zero and
 * take the maximum over every text run, the figure box and the chart box. Scaled applies one
 * shift-then-scale to all of them, so a caller can compare the edges with an area and then redraw
 * the page to fit it.
 */
#include "printout/PageScaling.h"

#include "printout/TextMeasure.h"

#include <algorithm>

namespace
{

void Transform(PageBox& box, double shift, double scale)
{
    // The shift applies to x only and is scaled with it: x 10, shift 5 and scale 0.5 give 7.5,
    // while y 40 becomes 20.
    box = {(box.x + shift) * scale, box.y * scale, box.width * scale, box.height * scale};
}

}  // namespace

double RightmostEdge(const PageDescription& page)
{
    double right = 0;
    for (const TextRun& run : page.texts)
        right = std::max(right, run.x + TextWidth(run.text, {run.points, run.bold}));
    if (page.figure)
        right = std::max(right, page.figure->box.x + page.figure->box.width);
    if (page.chart)
        right = std::max(right, page.chart->x + page.chart->width);
    return right;
}

double LowestEdge(const PageDescription& page)
{
    double bottom = 0;
    for (const TextRun& run : page.texts) {
        const TextStyle style{run.points, run.bold};
        // Baseline minus ascent is the line's top, and one line spacing below that is its bottom.
        bottom = std::max(bottom, run.baseline - Ascent(style) + LineSpacing(style));
    }
    if (page.figure)
        bottom = std::max(bottom, page.figure->box.y + page.figure->box.height);
    if (page.chart)
        bottom = std::max(bottom, page.chart->y + page.chart->height);
    return bottom;
}

PageDescription Scaled(PageDescription page, double shift, double scale, const PrintableArea& area)
{
    page.width = area.width;
    page.height = area.height;
    for (TextRun& run : page.texts) {
        run.x = (run.x + shift) * scale;
        run.baseline *= scale;
        // Point sizes scale too, so text keeps the same proportion to the boxes.
        run.points *= scale;
    }
    if (page.figure)
        Transform(page.figure->box, shift, scale);
    if (page.chart)
        Transform(*page.chart, shift, scale);
    return page;
}
