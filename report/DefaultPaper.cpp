#include "report/DefaultPaper.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace
{

// The countries whose paper is US Letter.
constexpr std::array LetterTerritories = {
    QLocale::Belize,      QLocale::Canada,     QLocale::Chile,        QLocale::Colombia,  QLocale::CostaRica,
    QLocale::ElSalvador,  QLocale::Guatemala,  QLocale::Mexico,       QLocale::Nicaragua, QLocale::Panama,
    QLocale::Philippines, QLocale::PuertoRico, QLocale::UnitedStates, QLocale::Venezuela,
};

}  // namespace

QPageSize::PageSizeId DefaultPaper()
{
    QLocale locale = QLocale::system();
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            locale = QLocale(name);
            break;
        }
    }
    const bool letter =
        std::find(LetterTerritories.begin(), LetterTerritories.end(), locale.territory()) != LetterTerritories.end();
    return letter ? QPageSize::Letter : QPageSize::A4;
}
