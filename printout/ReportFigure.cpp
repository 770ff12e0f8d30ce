#include "printout/ReportFigure.h"

#include <algorithm>

std::optional<Figure> ReportFigure(Configuration configuration, std::optional<Figure> shownFigure)
{
    switch (configuration) {
    case Configuration::None:
        return std::nullopt;
    case Configuration::TwoLaneTwoWay:
        return Figure::Pic1;
    case Configuration::ThreeLaneUndivided:
        return Figure::Pic2;
    case Configuration::FourLaneUndivided:
        return Figure::Pic3;
    case Configuration::FiveLaneUndivided:
        return Figure::Pic4;
    case Configuration::MultilaneDivided:
        break;
    }
    // Not std::ranges: the web edition's standard library has no ranges.
    if (shownFigure && std::find(DividedFigures.begin(), DividedFigures.end(), *shownFigure) != DividedFigures.end())
        return shownFigure;
    return std::nullopt;
}
