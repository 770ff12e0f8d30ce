#include "report/DesignSheetPage.h"

#include "calculation/ResultText.h"
#include "report/ChartDrawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace
{

constexpr double Left = 10;            // mm
constexpr double ColumnGap = 6;        // mm
constexpr double SignatureRoom = 14;   // mm, at the foot of the page
constexpr double MinChartHeight = 60;  // mm

// Text in millimetres on the painter's device.
class SheetPage
{
public:
    SheetPage(QPainter& painter, const QFont& font)
        : painter_(painter)
        , font_(font)
        , dotsPerMm_(painter.device()->logicalDpiY() / 25.4)
        , width_(painter.device()->width() / dotsPerMm_)
        , height_(painter.device()->height() / dotsPerMm_)
    {
    }

    double width() const { return width_; }
    double height() const { return height_; }

    void setFont(double points, bool bold)
    {
        QFont font = font_;
        font.setPointSizeF(points);
        font.setBold(bold);
        painter_.setFont(font);
    }

    double lineHeight() const { return metrics().lineSpacing() / dotsPerMm_; }

    // Prints a line with its top at y; gives the top of the next line.
    double print(double x, double y, const QString& text)
    {
        painter_.drawText(QPointF(x * dotsPerMm_, y * dotsPerMm_ + metrics().ascent()), text);
        return y + lineHeight();
    }

    double printCentred(double y, const QString& text)
    {
        return print((width_ - metrics().horizontalAdvance(text) / dotsPerMm_) / 2, y, text);
    }

    // The lines text takes in a column width wide: broken after a blank where
    // one falls in the line, else after the last character that fits; the
    // lines after the first indented by indent.
    QStringList wrapped(const QString& text, double width, const QString& indent) const
    {
        const QFontMetricsF measure = metrics();
        const double limit = width * dotsPerMm_;
        QStringList lines;
        QString rest = text;
        while (true) {
            const QString prefix = lines.isEmpty() ? QString() : indent;
            if (measure.horizontalAdvance(prefix + rest) <= limit || rest.size() <= 1) {
                lines << prefix + rest;
                return lines;
            }
            qsizetype fit = 1;
            while (fit < rest.size() && measure.horizontalAdvance(prefix + rest.left(fit + 1)) <= limit)
                ++fit;
            const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), fit);
            const qsizetype end = blank > 0 ? blank + 1 : fit;
            lines << prefix + rest.left(end).trimmed();
            rest = rest.mid(end);
        }
    }

    QRectF area(double x, double y, double width, double height) const
    {
        return {x * dotsPerMm_, y * dotsPerMm_, width * dotsPerMm_, height * dotsPerMm_};
    }

private:
    QFontMetricsF metrics() const { return QFontMetricsF(painter_.font(), painter_.device()); }

    QPainter& painter_;
    QFont font_;
    double dotsPerMm_;
    double width_;
    double height_;
};

}  // namespace

void DrawDesignSheetPage(const DesignSheet& sheet, QPainter& painter, const QFont& font)
{
    SheetPage page(painter, font);
    painter.save();
    painter.setPen(Qt::black);
    const double right = page.width() - Left;
    const double text = right - Left;

    page.setFont(12, true);
    double y = page.printCentred(5, QStringLiteral("DESIGN SHEET"));
    page.setFont(9, true);
    y = page.print(Left, y + 1, QStringLiteral("Project Number :  ") + sheet.projectNumber);
    y = page.print(Left, y, sheet.resultLine);
    page.setFont(9, false);
    y = page.print(Left, y,
                   QStringLiteral("Printed by %1 on %2").arg(sheet.program, sheet.printed.toString(Qt::ISODate)));

    page.setFont(9, true);
    y = page.print(Left, y + 2, QStringLiteral("CALCULATION STEPS"));
    page.setFont(7.5, false);
    const double columnWidth = (text - ColumnGap) / 2;
    std::vector<QStringList> steps;
    qsizetype total = 0;
    for (const QString& step : sheet.steps) {
        steps.push_back(page.wrapped(step, columnWidth, QStringLiteral("    ")));
        total += steps.back().size();
    }
    // Whole steps to a column, the first about half of the lines.
    const double stepsTop = y;
    const double lineHeight = page.lineHeight();
    qsizetype row = 0;
    qsizetype rows = 0;
    double x = Left;
    for (const QStringList& step : steps) {
        if (x == Left && row > 0 && row + step.size() > (total + 1) / 2) {
            x = Left + columnWidth + ColumnGap;
            row = 0;
        }
        for (const QString& line : step)
            page.print(x, stepsTop + static_cast<double>(row++) * lineHeight, line);
        rows = std::max(rows, row);
    }
    y = stepsTop + static_cast<double>(rows) * lineHeight;

    if (!sheet.clearSpace.isEmpty()) {
        page.setFont(9, true);
        y = page.print(Left, y + 2, QStringLiteral("CLEAR SPACE BEHIND THE BARRIER"));
        page.setFont(9, false);
        y = page.print(Left, y,
                       QStringLiteral("Clear space = %1 in")
                           .arg(QString::fromStdString(
                               SevenDigitText(*sheet.chart.clearSpace, sheet.decimalSeparator.toStdString()))));
        for (const QString& line : sheet.clearSpace)
            y = page.print(Left, y, line);
    }

    // The chart fills the room left, no taller than about square.
    const double foot = page.height() - SignatureRoom;
    const double chartHeight = std::max(MinChartHeight, std::min(text * 0.85, foot - y - 3));
    DrawDeflectionChart(painter, page.area(Left, y + 2, text, chartHeight), sheet.chart, font, sheet.decimalSeparator);

    page.setFont(9, false);
    page.print(Left, foot + 5, QStringLiteral("Checked by: ______________________________      Date: ______________"));
    painter.restore();
}
