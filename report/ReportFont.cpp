#include "report/ReportFont.h"

#include <QFontMetricsF>

QFont ReportFont()
{
    // One font on every surface, the one the page embeds and whose widths lay
    // the pages out.
    QFont font(QStringLiteral("DejaVu Sans"), 12);
    font.setKerning(false);
    // Qt 6.4 has no switch for font features, but leaves ligatures out of any
    // text with a letter spacing set; 100 percent keeps every advance, kerning
    // included, as it was.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    return font;
}

bool ReportFontUsable(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,:;=()-");
    for (const QChar letter : letters) {
        if (!metrics.inFont(letter))
            return false;
    }
    return true;
}
