#pragma once

#include <string>
#include <string_view>
#include <vector>

// A run's font: the report font at a size in points, regular or bold.
struct TextStyle
{
    double points = 12;
    bool bold = false;
};

// Measures and shortens UTF-8 text with the report font's advance widths,
// kerning off, in millimetres; a character outside the tables counts as one
// em. Each takes time linear in the text.

// The report font's ascent and line spacing (ascent, descent and no leading)
// at style's size.
double Ascent(TextStyle style);
double LineSpacing(TextStyle style);

double TextWidth(std::string_view text, TextStyle style);

// The text fitted into width: whole where it fits, else its longest leading
// run of whole characters that fits with "…" after it.
struct Fitted
{
    std::string text;
    bool shortened = false;
};

Fitted FitWithEllipsis(std::string_view text, double width, TextStyle style);

// The text in lines of at most width, at most maxLines of them, the lines
// after the first starting with indent: each broken after the last blank that
// lets it fit (blanks at a break are dropped), else after the last whole
// character that fits, and never before its first character. What the last
// line cannot hold is cut as by FitWithEllipsis.
struct Wrapped
{
    std::vector<std::string> lines;
    bool shortened = false;
};

Wrapped WrapLines(std::string_view text, double width, TextStyle style, std::size_t maxLines,
                  std::string_view indent = {});
