/*
 * Chooses the report's paper: the locale the environment names goes to the core's PaperForRegion,
 * which picks Letter or A4, and PageSizeOf turns one of Papers into Qt's size.
 */
#include "report/DefaultPaper.h"

#include "printout/PaperForRegion.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <string>

QPageSize::PageSizeId DefaultPaper()
{
    QLocale locale = QLocale::system();
    // The first variable that is set and not empty wins, so an empty LC_ALL falls through to
    // LC_PAPER.
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            locale = QLocale(name);
            break;
        }
    }
    // The core holds the countries, so that the page prints on the same paper.
    const std::string region = QLocale::territoryToCode(locale.territory()).toStdString();
    return PaperForRegion(region) == Paper::Letter ? QPageSize::Letter : QPageSize::A4;
}

QPageSize::PageSizeId PageSizeOf(const PaperSize& paper)
{
    // In the order of Papers.
    constexpr std::array<QPageSize::PageSizeId, Papers.size()> ids = {
        QPageSize::A3,    QPageSize::A4,      QPageSize::A5,
        QPageSize::B5,    QPageSize::JisB5,   QPageSize::Letter,
        QPageSize::Legal, QPageSize::Tabloid, QPageSize::ExecutiveStandard,
    };
    // The index is paper's position in Papers, so paper must refer into Papers itself: &Papers[1]
    // gives ids[1], A4.
    return ids[static_cast<std::size_t>(&paper - Papers.data())];
}
