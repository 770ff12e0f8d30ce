/*
 * Draws report pages through one QPainter on a paged device. Each step checks failure_ first, so
 * after the first failure (an unusable font, a figure not loaded, a printer not opened, a page not
 * started) every later call draws nothing and end() leaves the device alone. device_ is set only
 * by a successful begin, and pages_ counts the pages started, the first of which begin opens.
 */
#include "report/ReportPainter.h"

#include "assets/FigureResource.h"
#include "report/DesignSheetPage.h"
#include "report/PageDrawing.h"
#include "report/ReportFont.h"

#include <QPagedPaintDevice>

ReportPainter::ReportPainter()
    : font_(ReportFont())
{
    // Without a font the text would come out as black bars.
    if (!ReportFontUsable(font_))
        fail(QStringLiteral("no installed font can draw its text"));
}

void ReportPainter::loadFigure(const ReportPageContent& page)
{
    figure(page);
}

void ReportPainter::begin(QPagedPaintDevice& device)
{
    if (!failure_.isEmpty())
        return;
    if (!painter_.begin(&device)) {
        fail(QStringLiteral("the printer could not be opened"));
        return;
    }
    // Set only here, so startPage and end do nothing for a painter that was never begun.
    device_ = &device;
    // Figures are line art: keep their pixels exact rather than JPEG-compressed.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
}

void ReportPainter::addPage(const ReportPageContent& page)
{
    // A null image means the figure failed to load and the failure is already kept; the empty
    // noFigure_ draws none.
    const QImage* image = figure(page);
    if (image == nullptr || !startPage(QStringLiteral("page %1").arg(pages_ + 1)))
        return;
    const PageDescription description = LayOutReportPage(page, PrintableAreaOf(*device_));
    DrawPageDescription(painter_, description, font_, *image, {});
    // Combined with the earlier pages, so one shortened page marks the whole document.
    shortened_ = !description.shortened.empty() || shortened_;
}

void ReportPainter::addDescribedPage(const PageDescription& page, const ChartLayout& chart)
{
    if (!startPage(QStringLiteral("page %1").arg(pages_ + 1)))
        return;
    DrawPageDescription(painter_, page, font_, noFigure_, chart);
    shortened_ = !page.shortened.empty() || shortened_;
}

PrintableArea ReportPainter::printableArea() const
{
    return device_ != nullptr ? PrintableAreaOf(*device_) : PrintableArea{};
}

void ReportPainter::addDesignSheet(const DesignSheet& sheet)
{
    if (!startPage(QStringLiteral("the design sheet's page")))
        return;
    shortened_ = DrawDesignSheetPage(sheet, painter_, font_) || shortened_;
}

void ReportPainter::addDocument(const ReportDocument& document)
{
    for (const ReportPageContent& page : document.pages)
        addPage(page);
    if (document.designSheet)
        addDesignSheet(*document.designSheet);
}

void ReportPainter::end()
{
    // painter_ is ended only after a successful begin with no failure; a failed end is reported as
    // the print service's error.
    if (device_ != nullptr && failure_.isEmpty() && !painter_.end())
        fail(QStringLiteral("the printing service reported an error"));
}

void ReportPainter::fail(const QString& reason)
{
    if (failure_.isEmpty())
        failure_ = reason;
}

bool ReportPainter::startPage(const QString& page)
{
    if (!failure_.isEmpty() || device_ == nullptr)
        return false;
    // Once begun, the device already holds the first page, so only later pages need newPage: the
    // third page calls it with pages_ at 2.
    if (pages_ > 0 && !device_->newPage()) {
        fail(QStringLiteral("%1 could not be started").arg(page));
        return false;
    }
    ++pages_;
    return true;
}

const QImage* ReportPainter::figure(const ReportPageContent& page)
{
    if (!failure_.isEmpty())
        return nullptr;
    if (page.configuration == Configuration::None || !page.figure)
        return &noFigure_;
    if (const auto found = figures_.find(*page.figure); found != figures_.end())
        return &found->second;
    const QString path = FigureResourcePath(*page.figure);
    QImage image;
    if (!image.load(path)) {
        fail(QStringLiteral("the figure %1 could not be loaded").arg(path));
        return nullptr;
    }
    // A std::map keeps its elements in place, so the pointer returned stays valid as other figures
    // are added.
    return &figures_.emplace(*page.figure, image).first->second;
}
