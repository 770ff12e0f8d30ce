#pragma once

#include <array>
#include <string_view>

// A paper the report can be printed on: its name as CUPS, the printer dialog
// and --paper give it, the caption a list of papers shows, and its size in
// portrait.
struct PaperSize
{
    std::string_view name;
    std::string_view caption;
    double width;   // mm
    double height;  // mm
};

// B5 is ISO's 176 x 250 mm, which CUPS calls ISOB5; its B5 is the Japanese
// one, jis-b5 here. Executive is CUPS's 7.25 x 10.5 in.
inline constexpr std::array<PaperSize, 9> Papers = {{
    {"a3", "A3", 297, 420},
    {"a4", "A4", 210, 297},
    {"a5", "A5", 148, 210},
    {"b5", "B5", 176, 250},
    {"jis-b5", "JIS B5", 182, 257},
    {"letter", "Letter", 215.9, 279.4},
    {"legal", "Legal", 215.9, 355.6},
    {"tabloid", "Tabloid", 279.4, 431.8},
    {"executive", "Executive", 184.15, 266.7},
}};
