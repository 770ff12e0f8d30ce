#pragma once

#include <QFont>
#include <QString>

// The face standing in for "MS Sans Serif", which Debian does not have.
// FreeSans is narrow enough for every single-line caption to fit its control
// at the designed sizes, where DejaVu Sans and Liberation Sans run a few
// pixels over. Sizes are in points and assume 96 dots per inch, the density
// the twips layout is converted at.
//
// Where FreeSans is not installed, the windows use the closest installed
// substitute, reduced until it takes no more room than FreeSans does at the
// designed sizes, so that the captions still fit; one warning on standard
// error says so.
class WindowFont
{
public:
    // The face the windows are drawn with.
    static QString family();
    // The size the windows' fonts are drawn at, as a share of the designed
    // size: 1 with FreeSans.
    static double scale();
    static QFont make(double points, bool bold);
};
