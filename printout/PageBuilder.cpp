/*
 * Collects text runs into a PageDescription, each line placed by its top. place turns that top
 * into a baseline by adding the style's ascent and returns the top of the next line, one line
 * spacing down, so callers chain lines through the values returned.
 */
#include "printout/PageBuilder.h"

#include <utility>

PageBuilder::PageBuilder(const PrintableArea& area)
{
    page_.width = area.width;
    page_.height = area.height;
}

double PageBuilder::text(std::string text, TextStyle style, double x, double top)
{
    return place(std::move(text), style, x, top, TextAlign::Left);
}

double PageBuilder::centred(std::string text, TextStyle style, double top)
{
    // x is still the left edge: a 40 mm text on a 200 mm page starts at 80.
    const double x = (page_.width - TextWidth(text, style)) / 2;
    return place(std::move(text), style, x, top, TextAlign::Centre);
}

void PageBuilder::shortened(std::string_view what)
{
    page_.shortened.emplace_back(what);
}

double PageBuilder::place(std::string text, TextStyle style, double x, double top, TextAlign align)
{
    page_.texts.push_back({std::move(text), style.points, style.bold, align, x, top + Ascent(style)});
    return top + LineSpacing(style);
}
