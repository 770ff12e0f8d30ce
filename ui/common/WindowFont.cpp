#include "WindowFont.h"

QString WindowFont::family()
{
    return QStringLiteral("FreeSans");
}

QFont WindowFont::make(double points, bool bold)
{
    QFont font(family());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}
