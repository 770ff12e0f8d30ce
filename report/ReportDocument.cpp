#include "report/ReportDocument.h"

QString ReportTitle(const QString& subject)
{
    QString title = QStringLiteral("PCB deflection report");
    const QString trimmed = subject.trimmed();
    if (!trimmed.isEmpty())
        title += QStringLiteral(" \u2013 ") + trimmed;
    return title;
}

ReportDocument SingleReport(const ReportContent& content)
{
    return {ReportTitle(content.projectNumber), {content}};
}
