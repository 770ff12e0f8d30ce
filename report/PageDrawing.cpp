#include "report/PageDrawing.h"

#include "report/ChartDrawing.h"

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

PrintableArea PrintableAreaOf(const QPaintDevice& device)
{
    const double dotsPerMmX = device.logicalDpiX() / 25.4;
    const double dotsPerMmY = device.logicalDpiY() / 25.4;
    const double width = device.width() / dotsPerMmX;
    const double height = device.height() / dotsPerMmY;
    return {width, height, width > height};
}

void DrawPageDescription(QPainter& painter, const PageDescription& page, const QFont& font, const QImage& figure,
                         const ChartLayout& chart)
{
    const double dotsPerMmX = painter.device()->logicalDpiX() / 25.4;
    const double dotsPerMmY = painter.device()->logicalDpiY() / 25.4;
    const auto box = [&](const PageBox& b) {
        return QRectF(b.x * dotsPerMmX, b.y * dotsPerMmY, b.width * dotsPerMmX, b.height * dotsPerMmY);
    };
    painter.save();
    painter.setPen(Qt::black);
    // The font is set anew only where a run's size or weight changes, as a
    // table's runs mostly keep them.
    QFont runFont = font;
    runFont.setKerning(false);
    bool fontSet = false;
    for (const TextRun& run : page.texts) {
        if (!fontSet || runFont.pointSizeF() != run.points || runFont.bold() != run.bold) {
            runFont.setPointSizeF(run.points);
            runFont.setBold(run.bold);
            painter.setFont(runFont);
            fontSet = true;
        }
        painter.drawText(QPointF(run.x * dotsPerMmX, run.baseline * dotsPerMmY), QString::fromStdString(run.text));
    }
    if (page.figure && !figure.isNull())
        painter.drawImage(box(page.figure->box), figure);
    if (page.chart && chart) {
        // Laid out in the device's dots, so that its lines and text are sized
        // as the chart file's are.
        const QRectF area = box(*page.chart);
        DrawChart(painter, chart(area.width(), area.height()), area.topLeft(), font);
    }
    painter.restore();
}
