#pragma once

#include "calculation/Figure.h"

#include <QString>

// The figure's name as a QString: its box's objectName.
inline QString FigureQtName(Figure figure)
{
    const std::string_view name = FigureName(figure);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Where the figure's bitmap is embedded.
inline QString FigureResourcePath(Figure figure)
{
    return QStringLiteral(":/figures/%1.bmp").arg(FigureQtName(figure));
}
