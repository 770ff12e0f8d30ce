#include "report/ReportDocument.h"

#include "printout/ReportPageLayout.h"

QString ReportTitle(const QString& subject)
{
    return QString::fromStdString(ReportTitle(subject.trimmed().toStdString()));
}

ReportDocument SingleReport(const ReportContent& content)
{
    return {ReportTitle(content.projectNumber), {content}};
}
