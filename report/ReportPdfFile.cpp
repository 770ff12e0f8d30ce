#include "report/ReportPdfFile.h"

#include "assets/FigureResource.h"
#include "report/DesignSheetPage.h"
#include "report/ReportFont.h"

#include <QCoreApplication>
#include <QDir>

ReportPdfFile::ReportPdfFile(const QString& filePath, const QString& title, const QPageLayout& layout, int resolution)
    : filePath_(filePath)
    , file_(filePath)
    , font_(ReportFont())
{
    // Without a font the text would come out as black bars.
    if (!ReportFontUsable(font_)) {
        fail(QStringLiteral("no installed font can draw its text"));
        return;
    }
    if (!file_.start()) {
        fail(file_.failure());
        return;
    }
    writer_.emplace(&file_);
    writer_->setResolution(resolution);
    writer_->setPageLayout(layout);
    writer_->setTitle(title);
    writer_->setCreator(QCoreApplication::applicationName());
    if (!painter_.begin(&*writer_)) {
        fail(QStringLiteral("the printer could not be opened"));
        return;
    }
    // Figures are line art: keep their pixels exact rather than JPEG-compressed.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    started_ = true;
}

void ReportPdfFile::addPage(const ReportPageContent& content)
{
    if (!failure_.isEmpty())
        return;
    QImage none;
    const QImage* image = &none;
    if (content.configuration != Configuration::None && content.figure) {
        image = figure(*content.figure);
        if (image == nullptr)
            return;
    }
    if (!startPage())
        return;
    shortened_ = DrawReportPage(content, painter_, font_, *image) || shortened_;
    pageDone();
}

void ReportPdfFile::addDesignSheet(const DesignSheet& sheet)
{
    if (!failure_.isEmpty() || !startPage())
        return;
    shortened_ = DrawDesignSheetPage(sheet, painter_, font_) || shortened_;
    pageDone();
}

bool ReportPdfFile::startPage()
{
    if (pageDrawn_ && !writer_->newPage()) {
        fail(QStringLiteral("a page could not be started"));
        return false;
    }
    return true;
}

void ReportPdfFile::pageDone()
{
    pageDrawn_ = true;
    // A full disk shows at the next write: stop drawing for nothing.
    if (!file_.failure().isEmpty())
        fail(file_.failure());
}

const QImage* ReportPdfFile::figure(Figure figure)
{
    if (const auto found = figures_.find(figure); found != figures_.end())
        return &found->second;
    QImage image;
    if (!image.load(FigureResourcePath(figure))) {
        fail(QStringLiteral("the figure %1 could not be loaded").arg(FigureResourcePath(figure)));
        return nullptr;
    }
    return &figures_.emplace(figure, image).first->second;
}

PrintResult ReportPdfFile::finish()
{
    if (started_ && failure_.isEmpty() && !painter_.end())
        fail(QStringLiteral("the printing service reported an error"));
    if (failure_.isEmpty() && !file_.commit())
        fail(file_.failure());
    if (failure_.isEmpty())
        return {PrintResult::Status::Printed, {}, shortened_};
    return {PrintResult::Status::Failed, QStringLiteral("The report could not be written to %1: %2.")
                                             .arg(QDir::toNativeSeparators(filePath_), failure_)};
}

void ReportPdfFile::fail(const QString& reason)
{
    if (failure_.isEmpty())
        failure_ = reason;
}
