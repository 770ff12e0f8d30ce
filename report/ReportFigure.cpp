/*
 * Maps a configuration to the figure its report draws.
 */
#include "report/ReportFigure.h"

std::optional<Figure> ReportFigure(Configuration configuration,
                                   const DividedFiguresVisible& dividedFiguresVisible)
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
    // Only the divided configuration reaches here: the first visible figure in M1 to M5 order
    // wins, so {false, true, true, false, false} gives DividedFigures[1]; none visible gives no
    // figure.
    for (std::size_t i = 0; i < DividedFigures.size(); ++i) {
        if (dividedFiguresVisible[i])
            return DividedFigures[i];
    }
    return std::nullopt;
}
