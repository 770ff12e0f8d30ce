#pragma once

#include "printout/ReportPageLayout.h"
#include "report/DesignSheet.h"

#include <QList>
#include <QString>

#include <optional>

// What one PDF file or print job holds: report pages in order, one page each,
// and the design sheet after them where one was asked for, under a title that
// names the document and its print job.
struct ReportDocument
{
    QString title;
    QList<ReportPageContent> pages;
    std::optional<DesignSheet> designSheet = std::nullopt;
};

// The title of a report about subject (a project, a batch file): "PCB
// deflection report – subject", or without a subject the bare name.
QString ReportTitle(const QString& subject);

// The one-page report of page, titled after its project.
ReportDocument SingleReport(const ReportPageContent& page);
