#pragma once

#include "calculation/Figure.h"

#include <optional>
#include <string>
#include <vector>

// A printed page as every surface draws it: the desktop's printer and PDF
// files with QPainter, the page in the browser as positioned elements. All
// places are in millimetres from the top-left corner of the printable area,
// y downwards. A drawer places what it is given and nothing else: lines are
// broken, texts shortened and captions written here.

enum class TextAlign
{
    Left,
    Centre,  // placed centred on the printable area: x is still its left edge
};

// One line of text in the report font, kerning off; x is its left edge and
// baseline the y of its baseline.
struct TextRun
{
    std::string text;
    double points = 12;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    double x = 0;
    double baseline = 0;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct PageBox
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const PageBox&, const PageBox&) = default;
};

// A configuration figure, its bitmap drawn into box.
struct FigurePlacement
{
    Figure figure = Figure::Pic1;
    PageBox box;

    friend bool operator==(const FigurePlacement&, const FigurePlacement&) = default;
};

struct PageDescription
{
    double width = 0;  // of the printable area
    double height = 0;
    std::vector<TextRun> texts;
    std::optional<FigurePlacement> figure;
    std::optional<PageBox> chart;  // the site's chart, drawn by the chart drawers
    // What had to be shortened to fit the page ("Project Number"), in order;
    // each shortened text ends in "…".
    std::vector<std::string> shortened;
};

// What the windows say once a page was printed with a text shortened.
inline constexpr std::string_view ShortenedMessage =
    "A text too long for the page was shortened on the report, where it ends in \u2026.";

// The printable area and which way the paper lies.
struct PrintableArea
{
    double width = 0;
    double height = 0;
    bool landscape = false;
};
