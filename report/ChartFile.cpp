/*
 * Writes a chart as an SVG, PNG or PDF file, with ChartFormatOf picking the format from the path's
 * extension. Each format asks the ChartLayout for a description at its own size: 1600 × 1000 for
 * SVG and PNG, and the device's width and height for the PDF page. PNG and PDF draw through Paint
 * and DrawChart with the report font, while SVG writes ChartSvg's text. WriteChartFile turns any
 * failure into one sentence that names the path.
 */
#include "report/ChartFile.h"

#include "printout/ChartSvg.h"
#include "report/ChartDrawing.h"
#include "report/CheckedFile.h"
#include "report/ReportFont.h"
#include "report/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace
{

constexpr int Width = 1600;  // px
constexpr int Height = 1000;
// 3780 × 0.0254 ≈ 96 dots per inch. DrawChart reads this back as the image's logical DPI when it
// sizes text.
constexpr int DotsPerMetre = 3780;  // 96 per inch

// Draws the chart on a white ground filling the device.
bool Paint(QPaintDevice& device, const ChartLayout& chart, const QFont& font)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // Covers the device's full extent first, since a new QImage's pixels are not initialised.
    painter.fillRect(QRectF(0, 0, device.width(), device.height()), Qt::white);
    DrawChart(painter, chart(device.width(), device.height()), QPointF(0, 0), font);
    // Returning end()'s result lets a failure on the device count as a failed drawing.
    return painter.end();
}

// The SVG is the description's own text, as the page shows it.
Result<void, QString> WriteSvg(const ChartLayout& chart, const QString& path)
{
    return WriteWholeFile(path, QByteArray::fromStdString(ChartSvg(chart(Width, Height))));
}

Result<void, QString> WritePng(const ChartLayout& chart, const QString& path, const QFont& font)
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMetre);
    image.setDotsPerMeterY(DotsPerMetre);
    if (!Paint(image, chart, font))
        return Failure{QStringLiteral("the drawing could not be made")};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is encoded wholly in memory, so an encoding failure returns before any file is
    // written.
    if (!image.save(&buffer, "PNG"))
        return Failure{QStringLiteral("the image could not be encoded")};
    return WriteWholeFile(path, png);
}

// Qt's PDF writer ignores write errors: the page goes through a CheckedFile.
Result<void, QString> WritePdf(const ChartLayout& chart, const QString& path, const QFont& font, const QString& title)
{
    CheckedFile file(path);
    if (!file.start())
        return Failure{file.failure()};
    bool painted = false;
    {
        QPdfWriter writer(&file);
        // A 720 × 450 point page is 10 × 6.25 in, which at 1200 DPI gives the layout a device of
        // 12000 × 7500 units.
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(720, 450), QPageSize::Point), QPageLayout::Portrait,
                                         QMarginsF(), QPageLayout::Point));
        writer.setTitle(title);
        writer.setCreator(QCoreApplication::applicationName());
        // The writer lives in this block, so it is destroyed before the file is committed.
        painted = Paint(writer, chart, font);
    }
    // A painting failure is reported here only when the file recorded none. Otherwise control goes
    // on to commit.
    if (!painted && file.failure().isEmpty())
        return Failure{QStringLiteral("the drawing could not be made")};
    if (!file.commit())
        return Failure{file.failure()};
    return {};
}

}  // namespace

std::optional<ChartFormat> ChartFormatOf(const QString& path)
{
    // Matching ignores case, so "Chart.PNG" gives Png; any other ending gives nothing.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return ChartFormat::Svg;
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return ChartFormat::Png;
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return ChartFormat::Pdf;
    return std::nullopt;
}

Result<void, QString> WriteChartFile(const DeflectionChart& chart, const QString& path, ChartFormat format,
                                     const QString& decimalSeparator)
{
    // The lambda captures chart and separator by reference, which holds because it is used only
    // within this call.
    const std::string separator = decimalSeparator.toStdString();
    return WriteChartFile(
        [&chart, &separator](double width, double height) { return DescribeChart(chart, width, height, separator); },
        path, format, QStringLiteral("PCB deflection chart"));
}

Result<void, QString> WriteChartFile(const ChartLayout& chart, const QString& path, ChartFormat format,
                                     const QString& title)
{
    // Without a font the text would come out as black bars.
    const QFont font = ReportFont();
    // Starting as a failure lets an unusable font reach the caller through the same wrapping as
    // any write error.
    Result<void, QString> written = Failure{QStringLiteral("no installed font can draw its text")};
    if (ReportFontUsable(font)) {
        switch (format) {
        case ChartFormat::Svg:
            written = WriteSvg(chart, path);
            break;
        case ChartFormat::Png:
            written = WritePng(chart, path, font);
            break;
        case ChartFormat::Pdf:
            written = WritePdf(chart, path, font, title);
            break;
        }
    }
    if (written)
        return {};
    // Example: "The chart could not be written to chart.png: the image could not be encoded."
    return Failure{QStringLiteral("The chart could not be written to %1: %2.")
                       .arg(QDir::toNativeSeparators(path), written.error())};
}
