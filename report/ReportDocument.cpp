#include "ReportDocument.h"

ReportDocument SingleReport(const ReportContent& content)
{
    QString title = QStringLiteral("PCB deflection report");
    const QString project = content.projectNumber.trimmed();
    if (!project.isEmpty())
        title += QStringLiteral(" \u2013 ") + project;
    return {title, {content}};
}
