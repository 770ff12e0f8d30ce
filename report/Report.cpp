#include "report/Report.h"

#include "assets/FigureResource.h"
#include "report/ReportFont.h"
#include "report/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "calculation/Result.h"
#include <map>

#include <optional>

namespace
{

QString ConfigurationLine(Configuration configuration)
{
    switch (configuration) {
    case Configuration::None:
        break;
    case Configuration::TwoLaneTwoWay:
        return QStringLiteral("Highway Config. = 2 Lane 2 Way");
    case Configuration::ThreeLaneUndivided:
        return QStringLiteral("Highway Config. = 3 Lane Undivided");
    case Configuration::FourLaneUndivided:
        return QStringLiteral("Highway Config. = 4 Lane Undivided");
    case Configuration::FiveLaneUndivided:
        return QStringLiteral("Highway Config. = 5 Lane Undivided");
    case Configuration::MultilaneDivided:
        return QStringLiteral("Highway Config. = MultiLane Divided");
    }
    return {};
}

// Left edge of the figure (mm) for each configuration.
double FigureLeft(Configuration configuration)
{
    switch (configuration) {
    case Configuration::TwoLaneTwoWay:
        return 15.0;
    case Configuration::MultilaneDivided:
        return 10.0;
    default:
        return 55.0;
    }
}

// Prints lines in millimetres from the printable area's top-left corner; the
// current position is the top-left of the next text, as on the page layout.
class ReportPage
{
public:
    ReportPage(QPainter& painter, const QPaintDevice& device)
        : painter_(painter)
        , dotsPerMmX_(device.logicalDpiX() / 25.4)
        , dotsPerMmY_(device.logicalDpiY() / 25.4)
        , dotsPerPixel_(device.logicalDpiX() / 96.0)
        , printableWidth_(device.width() / dotsPerMmX_)
    {
    }

    void setFont(const QFont& font) { painter_.setFont(font); }

    void moveTo(double x, double y)
    {
        x_ = x;
        y_ = y;
    }

    void printLine(const QString& text)
    {
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        if (!text.isEmpty())
            painter_.drawText(QPointF(x_ * dotsPerMmX_, y_ * dotsPerMmY_ + metrics.ascent()), text);
        y_ += metrics.lineSpacing() / dotsPerMmY_;
    }

    void printCentred(double y, const QString& text)
    {
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        moveTo((printableWidth_ - metrics.horizontalAdvance(text) / dotsPerMmX_) / 2.0, y);
        printLine(text);
    }

    void printLineAt(double x, double y, const QString& text)
    {
        moveTo(x, y);
        printLine(text);
    }

    double y() const { return y_; }

    // Natural size: one bitmap pixel to 1/96 inch.
    void drawImage(double x, double y, const QImage& image)
    {
        painter_.drawImage(
            QRectF(x * dotsPerMmX_, y * dotsPerMmY_, image.width() * dotsPerPixel_, image.height() * dotsPerPixel_),
            image);
    }

private:
    QPainter& painter_;
    double dotsPerMmX_;
    double dotsPerMmY_;
    double dotsPerPixel_;
    double printableWidth_;
    double x_ = 0.0;
    double y_ = 0.0;
};

void DrawPage(const ReportContent& content, ReportPage& page, QFont font, const QImage& figure)
{
    constexpr double left = 20.0;

    font.setBold(true);
    page.setFont(font);

    page.printLineAt(left, 5, QStringLiteral("Project Number :  ") + content.projectNumber);

    // The heading sits one empty line below y 15.
    page.moveTo(left, 15);
    page.printLine(QString());
    page.printCentred(page.y(), QStringLiteral("INPUT PARAMETERS"));

    font.setBold(false);
    page.setFont(font);

    const auto readAs = [&content](InputBox box) {
        const QString& value = content.readAs[static_cast<std::size_t>(box)];
        return value.isEmpty() ? QString() : QStringLiteral(" (read as %1)").arg(value);
    };
    page.printLineAt(left, 30,
                     QStringLiteral("Number of Lanes = ") + content.laneCountText + readAs(InputBox::LaneCount));
    page.printLineAt(left, 40,
                     QStringLiteral("Lane Width (w)= ") + content.laneWidthText + QStringLiteral(" ft") +
                         readAs(InputBox::LaneWidth));
    page.printLineAt(left, 50,
                     QStringLiteral("Barrier Offset (L2) = ") + content.barrierOffsetText + QStringLiteral(" ft") +
                         readAs(InputBox::BarrierOffset));
    page.printLineAt(left, 60,
                     QStringLiteral("Design Speed = ") + content.designSpeedText + QStringLiteral(" Mph") +
                         readAs(InputBox::DesignSpeed));

    if (content.configuration != Configuration::None) {
        page.printLineAt(left, 70, ConfigurationLine(content.configuration));
        if (!figure.isNull())
            page.drawImage(FigureLeft(content.configuration), 140, figure);
    }

    if (content.pavement == Pavement::Asphalt)
        page.printLineAt(left, 80, QStringLiteral("Pavement Type = Asphalt"));
    else if (content.pavement == Pavement::Concrete)
        page.printLineAt(left, 80, QStringLiteral("Pavement Type = Concrete"));

    if (content.barrierTypeSelected)
        page.printLineAt(left, 90, QStringLiteral("PCB Type = KELDA F-Type "));

    font.setBold(true);
    page.setFont(font);

    page.printCentred(110, QStringLiteral("OUTPUT PARAMETERS"));
    page.printLineAt(left, 120,
                     QStringLiteral("The maximum PCB deflection = ") + content.resultText + QStringLiteral(" in"));
}

using Figures = std::map<Figure, QImage>;

// Every figure the pages show, loaded before anything is drawn so that a
// missing one leaves no page behind; one image each, so that a document of
// many pages embeds a figure once.
Result<void, QString> LoadFigures(const ReportDocument& document, Figures& figures)
{
    for (const ReportContent& content : document.pages) {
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

// Draws the pages and ends the document; the reason when it could not.
Result<void, QString> DrawPages(const ReportDocument& document, QPagedPaintDevice& device)
{
    Figures figures;
    if (auto loaded = LoadFigures(document, figures); !loaded)
        return loaded;
    // Without a font the text would come out as black bars.
    const QFont font = ReportFont();
    if (!ReportFontUsable(font))
        return Failure{QStringLiteral("no installed font can draw its text")};

    QPainter painter;
    if (!painter.begin(&device))
        return Failure{QStringLiteral("the printer could not be opened")};

    // Figures are line art: keep their pixels exact rather than JPEG-compressed.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    ReportPage page(painter, device);
    for (qsizetype i = 0; i < document.pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return Failure{QStringLiteral("page %1 could not be started").arg(i + 1)};
        const ReportContent& content = document.pages[i];
        const bool drawsFigure = content.configuration != Configuration::None && content.figure;
        DrawPage(content, page, font, drawsFigure ? figures.at(*content.figure) : QImage());
    }

    if (!painter.end())
        return Failure{QStringLiteral("the printing service reported an error")};
    return {};
}

}  // namespace

void DrawReportPage(const ReportContent& content, QPainter& painter, const QFont& font, const QImage& figure)
{
    ReportPage page(painter, *painter.device());
    DrawPage(content, page, font, figure);
}

PrintResult PrintFailure(const QString& reason)
{
    return {PrintResult::Status::Failed, QStringLiteral("The report could not be printed: %1.").arg(reason)};
}

PrintResult DrawReport(const ReportDocument& document, QPagedPaintDevice& device)
{
    if (auto drawn = DrawPages(document, device); !drawn)
        return PrintFailure(drawn.error());
    return {};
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
    Result<void, QString> written;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
        writer.setTitle(document.title);
        writer.setCreator(QCoreApplication::applicationName());
        written = DrawPages(document, writer);
    }
    if (written)
        written = WriteWholeFile(filePath, pdf);
    if (written)
        return {};
    return {PrintResult::Status::Failed, QStringLiteral("The report could not be written to %1: %2.")
                                             .arg(QDir::toNativeSeparators(filePath), written.error())};
}
