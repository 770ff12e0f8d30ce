#include "report/Report.h"

#include "assets/FigureResource.h"
#include "calculation/Result.h"
#include "printout/ReportPageLayout.h"
#include "report/DesignSheetPage.h"
#include "report/PageDrawing.h"
#include "report/ReportFont.h"
#include "report/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <map>

namespace
{

using Figures = std::map<Figure, QImage>;

// Every figure the pages show, loaded before anything is drawn so that a
// missing one leaves no page behind; one image each, so that a document of
// many pages embeds a figure once.
Result<void, QString> LoadFigures(const ReportDocument& document, Figures& figures)
{
    for (const ReportPageContent& content : document.pages) {
        if (content.configuration == Configuration::None || !content.figure || figures.contains(*content.figure))
            continue;
        const QString path = FigureResourcePath(*content.figure);
        QImage image;
        if (!image.load(path))
            return Failure{QStringLiteral("the figure %1 could not be loaded").arg(path)};
        figures.emplace(*content.figure, image);
    }
    return {};
}

// Draws the pages and ends the document, giving whether a text was shortened
// to fit; the reason when it could not.
Result<bool, QString> DrawPages(const ReportDocument& document, QPagedPaintDevice& device)
{
    Figures figures;
    if (auto loaded = LoadFigures(document, figures); !loaded)
        return Failure{loaded.error()};
    // Without a font the text would come out as black bars.
    const QFont font = ReportFont();
    if (!ReportFontUsable(font))
        return Failure{QStringLiteral("no installed font can draw its text")};

    QPainter painter;
    if (!painter.begin(&device))
        return Failure{QStringLiteral("the printer could not be opened")};

    // Figures are line art: keep their pixels exact rather than JPEG-compressed.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    bool shortened = false;
    for (qsizetype i = 0; i < document.pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return Failure{QStringLiteral("page %1 could not be started").arg(i + 1)};
        const ReportPageContent& content = document.pages[i];
        const bool drawsFigure = content.configuration != Configuration::None && content.figure;
        shortened =
            DrawReportPage(content, painter, font, drawsFigure ? figures.at(*content.figure) : QImage()) || shortened;
    }
    if (document.designSheet) {
        if (!device.newPage())
            return Failure{QStringLiteral("the design sheet's page could not be started")};
        shortened = DrawDesignSheetPage(*document.designSheet, painter, font) || shortened;
    }

    if (!painter.end())
        return Failure{QStringLiteral("the printing service reported an error")};
    return shortened;
}

}  // namespace

bool DrawReportPage(const ReportPageContent& content, QPainter& painter, const QFont& font, const QImage& figure)
{
    const PageDescription page = LayOutReportPage(content, PrintableAreaOf(*painter.device()));
    DrawPageDescription(painter, page, font, figure, nullptr, QString());
    return !page.shortened.empty();
}

PrintResult PrintFailure(const QString& reason)
{
    return {PrintResult::Status::Failed, QStringLiteral("The report could not be printed: %1.").arg(reason)};
}

PrintResult DrawReport(const ReportDocument& document, QPagedPaintDevice& device)
{
    const auto drawn = DrawPages(document, device);
    if (!drawn)
        return PrintFailure(drawn.error());
    return {PrintResult::Status::Printed, {}, drawn.value()};
}

QPageLayout ReportPdfLayout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(paper), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

PrintResult WriteReportPdf(const ReportDocument& document, const QString& filePath, const QPageLayout& layout,
                           int resolution)
{
    // Qt's PDF writer ignores write errors, so the document is made in memory
    // and written out with every step checked.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    Result<bool, QString> drawn = false;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
        writer.setTitle(document.title);
        writer.setCreator(QCoreApplication::applicationName());
        drawn = DrawPages(document, writer);
    }
    const Result<void, QString> written = drawn ? WriteWholeFile(filePath, pdf) : Failure{drawn.error()};
    if (written)
        return {PrintResult::Status::Printed, {}, drawn.value()};
    return {PrintResult::Status::Failed, QStringLiteral("The report could not be written to %1: %2.")
                                             .arg(QDir::toNativeSeparators(filePath), written.error())};
}
