#pragma once

#include "printout/PageDescription.h"
#include "printout/TextMeasure.h"

#include <string>
#include <string_view>

// A page description made line by line, each placed by the top of its text.
class PageBuilder
{
public:
    explicit PageBuilder(const PrintableArea& area);

    // A line with its top at top, its left edge at x; gives the top of the
    // next line.
    double text(std::string text, TextStyle style, double x, double top);

    // A line centred on the printable area.
    double centred(std::string text, TextStyle style, double top);

    // Something had to be shortened to fit; what it was.
    void shortened(std::string_view what);

    double width() const { return page_.width; }
    double height() const { return page_.height; }
    PageDescription& description() { return page_; }

private:
    double place(std::string text, TextStyle style, double x, double top, TextAlign align);

    PageDescription page_;
};
