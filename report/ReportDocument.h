#pragma once

#include "report/ReportContent.h"

#include <QList>
#include <QString>

// What one PDF file or print job holds: report pages in order, one page each,
// under a title that names the document and its print job.
struct ReportDocument
{
    QString title;
    QList<ReportContent> pages;
};

// The title of a report about subject (a project, a batch file): "PCB
// deflection report – subject", or without a subject the bare name.
QString ReportTitle(const QString& subject);

// The one-page report of content, titled after its project.
ReportDocument SingleReport(const ReportContent& content);
