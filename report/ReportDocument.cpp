/*
 * Titles report documents, trimming the subject before the core forms the title, and wraps one
 * page into a document.
 */
#include "report/ReportDocument.h"

QString ReportTitle(const QString& subject)
{
    return QString::fromStdString(ReportTitle(subject.trimmed().toStdString()));
}

ReportDocument SingleReport(const ReportPageContent& page)
{
    return {ReportTitle(QString::fromStdString(page.projectNumber)), {page}};
}
