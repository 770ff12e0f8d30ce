#pragma once

#include <array>
#include <string_view>

// The nine configuration figures of the output window.
enum class Figure
{
    Pic1,
    Pic2,
    Pic3,
    Pic4,
    M1,
    M2,
    M3,
    M4,
    M5,
};

inline constexpr std::array<Figure, 9> AllFigures = {
    Figure::Pic1, Figure::Pic2, Figure::Pic3, Figure::Pic4, Figure::M1, Figure::M2, Figure::M3, Figure::M4, Figure::M5,
};

// The divided-highway figures by lanes per direction: M1 for one lane ... M5 for five.
inline constexpr std::array<Figure, 5> DividedFigures = {
    Figure::M1, Figure::M2, Figure::M3, Figure::M4, Figure::M5,
};

// The figures' names in the order of Figure. A table of its own: one local to
// FigureName was built on the stack at every call.
inline constexpr std::array<std::string_view, 9> AllFigureNames = {"Pic1", "Pic2", "Pic3", "Pic4", "M1",
                                                                   "M2",   "M3",   "M4",   "M5"};

// The figure's name, which is also the objectName of its box and its asset name.
constexpr std::string_view FigureName(Figure figure)
{
    return AllFigureNames[static_cast<std::size_t>(figure)];
}
