/*
 * Chooses the report's figure: none without a configuration, the configuration option's own figure
 * where it has one, and otherwise the shown figure only if DividedFigures lists it.
 */
#include "printout/ReportFigure.h"

#include "calculation/ConfigurationOption.h"

#include <algorithm>

std::optional<Figure> ReportFigure(Configuration configuration, std::optional<Figure> shownFigure)
{
    if (configuration == Configuration::None)
        return std::nullopt;
    if (const std::optional<Figure> figure = OptionOf(configuration).figure)
        return figure;
    // Not std::ranges: the web edition's standard library has no ranges.
    if (shownFigure && std::find(DividedFigures.begin(), DividedFigures.end(), *shownFigure) != DividedFigures.end())
        return shownFigure;
    return std::nullopt;
}
