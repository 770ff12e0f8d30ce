#include "ReportFont.h"

#include <QFontDatabase>

QFont ReportFont()
{
    const QString verdana = QStringLiteral("Verdana");
    const QString family = QFontDatabase::hasFamily(verdana) ? verdana : QStringLiteral("DejaVu Sans");
    return QFont(family, 12);
}
