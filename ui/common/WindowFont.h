#pragma once

#include <QFont>
#include <QString>

// The face standing in for "MS Sans Serif", which Debian does not have.
// FreeSans is narrow enough for every single-line caption to fit its control
// at the designed sizes, where DejaVu Sans and Liberation Sans run a few
// pixels over. Sizes are in points and assume 96 dots per inch, the density
// the twips layout is converted at.
class WindowFont
{
public:
    static QString family();
    static QFont make(double points, bool bold);
};
