#pragma once

#include "calculation/Figure.h"

#include <array>

// The configuration figures' bitmaps in pixels, for the page to lay them out
// without loading them; a test checks them against the bitmaps.
struct FigurePixels
{
    int width;
    int height;
};

inline constexpr std::array<FigurePixels, 9> FigureSizes = {{
    {687, 75},   // Pic1
    {342, 211},  // Pic2
    {347, 321},  // Pic3
    {354, 372},  // Pic4
    {699, 86},   // M1
    {690, 106},  // M2
    {695, 118},  // M3
    {693, 138},  // M4
    {699, 168},  // M5
}};

constexpr FigurePixels FigureSize(Figure figure)
{
    return FigureSizes[static_cast<std::size_t>(figure)];
}

// A bitmap pixel printed at its natural size, 1/96 inch.
inline constexpr double MmPerFigurePixel = 25.4 / 96;
