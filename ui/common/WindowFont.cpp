#include "ui/common/WindowFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include <array>

namespace
{

const QString Designed = QStringLiteral("FreeSans");

// Substitutes for FreeSans, closest first: Helvetica's design, as FreeSans
// has it, then narrower faces.
const std::array Substitutes = {
    "Nimbus Sans", "Nimbus Sans L",          "TeX Gyre Heros",     "Arial",        "Liberation Sans",
    "Arimo",       "Liberation Sans Narrow", "Nimbus Sans Narrow", "Arial Narrow", "DejaVu Sans Condensed",
    "DejaVu Sans"};

// The room FreeSans takes at the sizes the windows use, at 96 dots per inch:
// its height and line spacing, and the width of Sample, in pixels.
struct Room
{
    double points;
    bool bold;
    int height;
    int lineSpacing;
    int sampleWidth;
};
constexpr std::array FreeSansRoom = {Room{8.25, false, 11, 12, 471}, Room{8.25, true, 11, 12, 503},
                                     Room{9.75, true, 13, 14, 594}, Room{12, true, 16, 18, 732}};
const QString Sample =
    QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ");

QFont Font(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The largest scale, in hundredths, at which the face takes no more room
// than FreeSans at any of the sizes; 0 when even half the size takes more.
int FittingScale(const QString& family)
{
    for (int percent = 100; percent >= 50; --percent) {
        bool fits = true;
        for (const Room& room : FreeSansRoom) {
            const QFontMetrics metrics(Font(family, room.points * percent / 100, room.bold));
            fits = fits && metrics.height() <= room.height && metrics.lineSpacing() <= room.lineSpacing &&
                   metrics.horizontalAdvance(Sample) <= room.sampleWidth;
        }
        if (fits)
            return percent;
    }
    return 0;
}

struct Choice
{
    QString family;
    int percent = 100;
};

Choice Choose()
{
    if (QFontDatabase::hasFamily(Designed))
        return {Designed, 100};
    QStringList candidates;
    for (const char* substitute : Substitutes) {
        if (QFontDatabase::hasFamily(QLatin1String(substitute)))
            candidates << QLatin1String(substitute);
    }
    // The desktop's own face, which is always there, last.
    candidates << QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    Choice choice{candidates.last(), 50};
    int best = 0;
    for (const QString& candidate : candidates) {
        const int percent = FittingScale(candidate);
        if (percent > best) {
            best = percent;
            choice = {candidate, percent};
        }
    }
    qWarning("FreeSans is not installed (Debian: fonts-freefont-ttf); the windows use %s at %d%% of the designed "
             "sizes so that their captions fit.",
             qPrintable(choice.family), choice.percent);
    return choice;
}

const Choice& Chosen()
{
    static const Choice choice = Choose();
    return choice;
}

}  // namespace

QString WindowFont::family()
{
    return Chosen().family;
}

double WindowFont::scale()
{
    return Chosen().percent / 100.0;
}

QFont WindowFont::make(double points, bool bold)
{
    return Font(family(), points * scale(), bold);
}
