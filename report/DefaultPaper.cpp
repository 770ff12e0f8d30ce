#include "report/DefaultPaper.h"

#include "printout/PaperForRegion.h"

#include <QLocale>

#include <string>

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
    // The core holds the countries, so that the page prints on the same paper.
    const std::string region = QLocale::territoryToCode(locale.territory()).toStdString();
    return PaperForRegion(region) == Paper::Letter ? QPageSize::Letter : QPageSize::A4;
}
