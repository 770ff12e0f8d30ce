#include "report/Report.h"

#include "assets/FigureResource.h"
#include "calculation/Result.h"
#include "report/DesignSheetPage.h"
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
#include <QTextBoundaryFinder>

#include <map>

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

    // Prints text from (x, y), cut at the last whole character that fits
    // before the right margin and followed by "…"; true when it was cut.
    bool printFittedAt(double x, double y, const QString& text)
    {
        const QString fitted = fitted_(text, x);
        printLineAt(x, y, fitted);
        return fitted != text;
    }

    // Prints text from (x, y) on as many lines as it needs, each starting at
    // x and one lineSpacing below the other, up to lines of them, breaking
    // after a blank where one falls in a line; what still does not fit is cut
    // as by printFittedAt. True when it was cut.
    bool printWrappedAt(double x, double y, double lineSpacing, int lines, const QString& text)
    {
        QString rest = text;
        for (int line = 1; line < lines && !fits(rest, x); ++line) {
            const qsizetype end = lineEnd(rest, x);
            printLineAt(x, y, rest.left(end));
            rest = rest.mid(end);
            y += lineSpacing;
        }
        return printFittedAt(x, y, rest);
    }

    // Whether text printed from x ends before the right margin.
    bool fits(const QString& text, double x) const { return x + width(text) <= printableWidth_; }

    // The width of text in the current font, in millimetres.
    double width(const QString& text) const
    {
        return QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(text) / dotsPerMmX_;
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
    QString fitted_(const QString& text, double x) const
    {
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        return metrics.elidedText(text, Qt::ElideRight, (printableWidth_ - x) * dotsPerMmX_);
    }

    // Where the first line of text ends, starting at x: after the last blank
    // that lets it fit, else after the last whole character that fits, and
    // never before the first character.
    qsizetype lineEnd(const QString& text, double x) const
    {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        qsizetype fit = characters.toNextBoundary();
        for (qsizetype next = characters.toNextBoundary(); next != -1 && fits(text.left(next), x);
             next = characters.toNextBoundary())
            fit = next;
        const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), fit - 1);
        return blank > 0 ? blank + 1 : fit;
    }

    QPainter& painter_;
    double dotsPerMmX_;
    double dotsPerMmY_;
    double dotsPerPixel_;
    double printableWidth_;
    double x_ = 0.0;
    double y_ = 0.0;
};

// Draws one page; true when a text had to be shortened to fit it.
bool DrawPage(const ReportContent& content, ReportPage& page, QFont font, const QImage& figure)
{
    constexpr double left = 20.0;

    font.setBold(true);
    page.setFont(font);

    // A long project number goes on below itself, at y 10 and 15, above the heading.
    const QString projectLabel = QStringLiteral("Project Number :  ");
    bool shortened = false;
    if (page.fits(projectLabel + content.projectNumber, left)) {
        page.printLineAt(left, 5, projectLabel + content.projectNumber);
    } else {
        page.printLineAt(left, 5, projectLabel);
        shortened = page.printWrappedAt(left + page.width(projectLabel), 5, 5, 3, content.projectNumber);
    }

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
    const QString extrapolated = content.designSpeedBeyondTables ? QStringLiteral(" (extrapolated)") : QString();
    const QString inputLines[] = {
        QStringLiteral("Number of Lanes = ") + content.laneCountText + readAs(InputBox::LaneCount),
        QStringLiteral("Lane Width (w)= ") + content.laneWidthText + QStringLiteral(" ft") +
            readAs(InputBox::LaneWidth),
        QStringLiteral("Barrier Offset (L2) = ") + content.barrierOffsetText + QStringLiteral(" ft") +
            readAs(InputBox::BarrierOffset),
        QStringLiteral("Design Speed = ") + content.designSpeedText + QStringLiteral(" Mph") + extrapolated +
            readAs(InputBox::DesignSpeed),
    };
    double y = 30;
    for (const QString& line : inputLines) {
        shortened = page.printFittedAt(left, y, line) || shortened;
        y += 10;
    }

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

    if (!content.totalOffsetBeyondTables.isEmpty()) {
        font.setBold(false);
        font.setPointSizeF(9);
        page.setFont(font);
        page.printLineAt(left, 127,
                         QStringLiteral("Total offset D = %1 ft lies beyond the tables' 8 to 62 ft: extrapolated.")
                             .arg(content.totalOffsetBeyondTables));
    }
    return shortened;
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
    ReportPage page(painter, device);
    bool shortened = false;
    for (qsizetype i = 0; i < document.pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return Failure{QStringLiteral("page %1 could not be started").arg(i + 1)};
        const ReportContent& content = document.pages[i];
        const bool drawsFigure = content.configuration != Configuration::None && content.figure;
        shortened = DrawPage(content, page, font, drawsFigure ? figures.at(*content.figure) : QImage()) || shortened;
    }
    if (document.designSheet) {
        if (!device.newPage())
            return Failure{QStringLiteral("the design sheet's page could not be started")};
        DrawDesignSheetPage(*document.designSheet, painter, font);
    }

    if (!painter.end())
        return Failure{QStringLiteral("the printing service reported an error")};
    return shortened;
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
