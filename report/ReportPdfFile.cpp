/*
 * Writes a report as a PDF file: a CheckedFile takes the writer's bytes, a ReportPainter draws on
 * the writer, and every step passes a file failure into the painter, so the painter's single
 * failure decides what finish() returns. Pages are added after construction, and finish() comes
 * last to commit the file.
 */
#include "report/ReportPdfFile.h"

#include <QCoreApplication>
#include <QDir>

ReportPdfFile::ReportPdfFile(const QString& filePath, const QString& title, const QPageLayout& layout, int resolution)
    : filePath_(filePath)
    , file_(filePath)
{
    // No file is started for a report that cannot be drawn.
    if (!painter_.failure().isEmpty())
        return;
    // On this failure no writer is made and the painter is never begun, so every later page draws
    // nothing.
    if (!file_.start()) {
        painter_.fail(file_.failure());
        return;
    }
    writer_.emplace(&file_);
    writer_->setResolution(resolution);
    writer_->setPageLayout(layout);
    writer_->setTitle(title);
    writer_->setCreator(QCoreApplication::applicationName());
    painter_.begin(*writer_);
}

void ReportPdfFile::addPage(const ReportPageContent& page)
{
    painter_.addPage(page);
    pageDone();
}

void ReportPdfFile::addDescribedPage(const PageDescription& page, const ChartLayout& chart)
{
    painter_.addDescribedPage(page, chart);
    pageDone();
}

void ReportPdfFile::addDesignSheet(const DesignSheet& sheet)
{
    painter_.addDesignSheet(sheet);
    pageDone();
}

void ReportPdfFile::addDocument(const ReportDocument& document)
{
    painter_.addDocument(document);
    pageDone();
}

void ReportPdfFile::pageDone()
{
    // A full disk shows at the next write: stop drawing for nothing.
    if (!file_.failure().isEmpty())
        painter_.fail(file_.failure());
}

PrintResult ReportPdfFile::finish()
{
    painter_.end();
    // The file is committed only when everything was drawn; otherwise it stays uncommitted and the
    // target is left as it was.
    if (painter_.failure().isEmpty() && !file_.commit())
        painter_.fail(file_.failure());
    if (painter_.failure().isEmpty())
        return {PrintResult::Status::Printed, {}, painter_.shortened()};
    return {PrintResult::Status::Failed, QStringLiteral("The report could not be written to %1: %2.")
                                             .arg(QDir::toNativeSeparators(filePath_), painter_.failure())};
}
