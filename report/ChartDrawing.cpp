#include "report/ChartDrawing.h"

#include "calculation/ResultText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

// Every measure is in units of a 1600 x 1000 chart, scaled to the area.
constexpr double ChartWidth = 1600;
constexpr double ChartHeight = 1000;

const QColor SiteColour(31, 78, 154);
const QColor BelowColour(201, 110, 20);
const QColor AboveColour(110, 110, 110);
const QColor PointColour(192, 40, 30);
const QColor SpaceColour(30, 120, 50);
const QColor FitsColour(30, 120, 50, 45);
const QColor GridColour(200, 200, 200);
const QColor HatchColour(120, 90, 150);

// An axis with round ticks that covers low to high.
struct Axis
{
    double from;
    double to;
    double step;
};

Axis RoundAxis(double low, double high, int ticks)
{
    if (high - low < 1e-9) {
        low -= 1;
        high += 1;
    }
    const double raw = (high - low) / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
        if (raw <= factor * power) {
            step = factor * power;
            break;
        }
    }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

// A series as a legend and the plot draw it.
struct Series
{
    const ChartCurve* curve;
    QPen pen;
    QString label;
};

struct Marker
{
    ChartPoint point;
    QString label;
    bool hollow;  // the site lies beyond the tables
};

class Panel
{
public:
    Panel(QPainter& painter, double unit, const QFont& font, const QString& decimalSeparator,
          const QString& deflectionAxis, const QString& extrapolated)
        : painter_(painter)
        , unit_(unit)
        , font_(font)
        , separator_(decimalSeparator.toStdString())
        , deflectionAxis_(deflectionAxis)
        , extrapolated_(extrapolated)
    {
    }

    void draw(const QRectF& area, const QString& title, const QString& xTitle, const Axis& x, const Axis& y,
              const std::vector<Series>& series, const std::vector<ChartRange>& extrapolated, const Marker& site,
              const std::optional<double>& space, const QString& spaceLabel)
    {
        const double u = unit_;
        x_ = x;
        y_ = y;
        // Room on the left for the widest tick label and the axis's title.
        setFont(20);
        double widest = 0;
        for (const double value : ticks(y_))
            widest =
                std::max(widest, QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(number(value)));
        const double left = std::max(110 * u, widest + 72 * u);
        const QRectF plot(area.left() + left, area.top() + 60 * u, area.width() - left - 40 * u,
                          area.height() - 60 * u - 240 * u);
        plot_ = plot;
        area_ = area;

        setFont(26, true);
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(area.left(), area.top(), area.width(), 50 * u), Qt::AlignCenter, title);

        painter_.save();
        painter_.setClipRect(plot);
        if (space)
            drawFitting(*space);
        drawGrid();
        for (const ChartRange& span : extrapolated)
            drawHatch(QRectF(at(span.from, y_.to), at(span.to, y_.from)));
        if (space)
            drawSpace(*space);
        for (const Series& s : series)
            drawCurve(*s.curve, s.pen);
        drawMarker(site.point, site.hollow);
        painter_.restore();

        drawAxes(xTitle);
        drawLegend(QRectF(plot.left(), plot.bottom() + 95 * u, plot.width(), 140 * u), series, !extrapolated.empty(),
                   site, space.has_value(), spaceLabel);
    }

private:
    void setFont(double size, bool bold = false)
    {
        QFont font = font_;
        // Sized in the chart's units, whatever the device's resolution.
        font.setPointSizeF(size * unit_ * 72.0 / painter_.device()->logicalDpiY());
        font.setBold(bold);
        painter_.setFont(font);
    }

    QPointF at(double x, double y) const
    {
        return {plot_.left() + (x - x_.from) / (x_.to - x_.from) * plot_.width(),
                plot_.bottom() - (y - y_.from) / (y_.to - y_.from) * plot_.height()};
    }

    QPen pen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) const
    {
        QPen pen(colour, width * unit_, style, Qt::FlatCap, Qt::RoundJoin);
        return pen;
    }

    // The region where the deflection fits: at or below the clear space.
    void drawFitting(double space)
    {
        const QPointF line = at(x_.from, space);
        painter_.fillRect(QRectF(QPointF(plot_.left(), std::max(line.y(), plot_.top())), plot_.bottomRight()),
                          FitsColour);
    }

    void drawSpace(double space)
    {
        painter_.setPen(pen(SpaceColour, 3));
        painter_.drawLine(at(x_.from, space), at(x_.to, space));
    }

    // Diagonal lines across area: hatching, since the region that fits is
    // already shaded.
    void drawHatch(const QRectF& area)
    {
        const double spacing = 18 * unit_;
        painter_.save();
        painter_.setClipRect(area, Qt::IntersectClip);
        painter_.setPen(pen(HatchColour, 1.5));
        for (double x = area.left() - area.height(); x < area.right(); x += spacing)
            painter_.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));
        painter_.restore();
    }

    void drawGrid()
    {
        painter_.setPen(pen(GridColour, 1));
        for (const double value : ticks(x_))
            painter_.drawLine(at(value, y_.from), at(value, y_.to));
        for (const double value : ticks(y_))
            painter_.drawLine(at(x_.from, value), at(x_.to, value));
    }

    void drawCurve(const ChartCurve& curve, const QPen& curvePen)
    {
        for (const auto& run : curve.runs) {
            if (run.size() == 1) {
                painter_.setPen(Qt::NoPen);
                painter_.setBrush(curvePen.color());
                painter_.drawEllipse(at(run.front().x, run.front().y), 4 * unit_, 4 * unit_);
                continue;
            }
            QPolygonF line;
            for (const ChartPoint& point : run)
                line << at(point.x, point.y);
            painter_.setPen(curvePen);
            painter_.setBrush(Qt::NoBrush);
            painter_.drawPolyline(line);
        }
    }

    void drawMarker(const ChartPoint& point, bool hollow) { drawSitePoint(at(point.x, point.y), hollow); }

    void drawSitePoint(const QPointF& centre, bool hollow)
    {
        if (hollow) {
            painter_.setPen(pen(PointColour, 4));
            painter_.setBrush(Qt::NoBrush);
        } else {
            painter_.setPen(pen(Qt::black, 2));
            painter_.setBrush(PointColour);
        }
        painter_.drawEllipse(centre, 9 * unit_, 9 * unit_);
        painter_.setBrush(Qt::NoBrush);
    }

    void drawAxes(const QString& xTitle)
    {
        const double u = unit_;
        painter_.setBrush(Qt::NoBrush);
        setFont(20);
        const QFontMetricsF metrics(painter_.font(), painter_.device());
        for (const double value : ticks(x_)) {
            const QPointF base = at(value, y_.from);
            painter_.setPen(pen(Qt::black, 2));
            painter_.drawLine(base, base + QPointF(0, 10 * u));
            painter_.drawText(QRectF(base.x() - 60 * u, base.y() + 14 * u, 120 * u, metrics.height()),
                              Qt::AlignHCenter | Qt::AlignTop, number(value));
        }
        for (const double value : ticks(y_)) {
            const QPointF base = at(x_.from, value);
            painter_.setPen(pen(Qt::black, 2));
            painter_.drawLine(base, base - QPointF(10 * u, 0));
            painter_.drawText(QRectF(base.x() - 200 * u, base.y() - metrics.height() / 2, 186 * u, metrics.height()),
                              Qt::AlignRight | Qt::AlignVCenter, number(value));
        }
        painter_.setPen(pen(Qt::black, 2));
        painter_.drawRect(plot_);

        setFont(22);
        painter_.drawText(QRectF(plot_.left(), plot_.bottom() + 48 * u, plot_.width(), 40 * u), Qt::AlignCenter,
                          xTitle);
        painter_.save();
        painter_.translate(area_.left() + 15 * u, plot_.center().y());
        painter_.rotate(-90);
        painter_.drawText(QRectF(-plot_.height() / 2, 0, plot_.height(), 36 * u), Qt::AlignCenter, deflectionAxis_);
        painter_.restore();
    }

    // The multiples of the axis's step from its start to its end.
    static std::vector<double> ticks(const Axis& axis)
    {
        std::vector<double> values;
        const double slack = axis.step * 1e-6;
        for (double k = std::ceil((axis.from - slack) / axis.step); k * axis.step <= axis.to + slack; ++k)
            values.push_back(k * axis.step);
        return values;
    }

    // The curves' samples and texts in two columns, the extrapolated spans'
    // after them, then the site's point and the clear space a row each.
    void drawLegend(const QRectF& area, const std::vector<Series>& series, bool extrapolated, const Marker& site,
                    bool space, const QString& spaceLabel)
    {
        const double u = unit_;
        setFont(19);
        const double row = 34 * u;
        const double column = area.width() / 2;
        int slot = 0;
        const auto next = [&]() {
            const QPointF corner(area.left() + (slot % 2) * column, area.top() + (slot / 2) * row);
            ++slot;
            return corner;
        };
        const auto text = [&](const QPointF& corner, const QString& label) {
            painter_.setPen(Qt::black);
            painter_.drawText(QRectF(corner.x() + 58 * u, corner.y(), area.right() - corner.x() - 58 * u, row),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, label);
        };
        for (const Series& s : series) {
            const QPointF corner = next();
            painter_.setPen(s.pen);
            painter_.drawLine(corner + QPointF(0, row / 2), corner + QPointF(48 * u, row / 2));
            text(corner, s.label);
        }
        if (extrapolated) {
            const QPointF corner = next();
            drawHatch(QRectF(corner + QPointF(0, 4 * u), QSizeF(48 * u, row - 8 * u)));
            text(corner, extrapolated_);
        }
        slot += slot % 2;
        QPointF corner = next();
        drawSitePoint(corner + QPointF(24 * u, row / 2), site.hollow);
        text(corner, site.label);
        if (!space)
            return;
        slot += slot % 2;
        corner = next();
        painter_.fillRect(QRectF(corner + QPointF(0, row / 2), QSizeF(48 * u, row / 2 - 4 * u)), FitsColour);
        painter_.setPen(pen(SpaceColour, 3));
        painter_.drawLine(corner + QPointF(0, row / 2), corner + QPointF(48 * u, row / 2));
        text(corner, spaceLabel);
    }

    QString number(double value) const { return QString::fromStdString(SevenDigitText(value, separator_)); }

    QPainter& painter_;
    double unit_;
    QFont font_;
    std::string separator_;
    QString deflectionAxis_;
    QString extrapolated_;
    QRectF area_;
    QRectF plot_;
    Axis x_{};
    Axis y_{};
};

// The span of the deflections the panels show, with the clear space.
std::pair<double, double> DeflectionSpan(const DeflectionChart& chart)
{
    double low = chart.deflection;
    double high = chart.deflection;
    const auto take = [&](const ChartCurve& curve) {
        for (const auto& run : curve.runs) {
            for (const ChartPoint& point : run) {
                low = std::min(low, point.y);
                high = std::max(high, point.y);
            }
        }
    };
    for (const ChartCurve& curve : chart.speedCurves)
        take(curve);
    take(chart.offsetCurve);
    if (chart.clearSpace) {
        low = std::min(low, *chart.clearSpace);
        high = std::max(high, *chart.clearSpace);
    }
    return {low, high};
}

Axis ExactAxis(const ChartRange& range, int ticks)
{
    const Axis round = RoundAxis(range.from, range.to, ticks);
    return {range.from, range.to, round.step};
}

}  // namespace

void DrawDeflectionChart(QPainter& painter, const QRectF& area, const DeflectionChart& chart, const QFont& font,
                         const QString& decimalSeparator)
{
    // Text and lines keep their size against the shorter side; the plots
    // stretch to fill the rest.
    const double unit = std::min(area.width() / ChartWidth, area.height() / ChartHeight);
    const ChartCaptions captions = CaptionsOf(chart, decimalSeparator.toStdString());
    const auto words = [](const std::string& text) { return QString::fromStdString(text); };
    const auto [low, high] = DeflectionSpan(chart);
    const Axis y = RoundAxis(low, high, 8);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Panel panel(painter, unit, font, decimalSeparator, words(captions.deflectionAxis), words(captions.extrapolated));

    std::vector<Series> bySpeed;
    const QColor colours[] = {SiteColour, BelowColour, AboveColour};
    const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DashDotLine};
    for (std::size_t k = 0; k < chart.speedCurves.size() && k < 3; ++k) {
        QPen pen(colours[k], (k == 0 ? 4 : 3) * unit, styles[k], Qt::FlatCap, Qt::RoundJoin);
        bySpeed.push_back({&chart.speedCurves[k], pen, words(captions.speedCurves[k])});
    }
    const double half = area.width() / 2;
    panel.draw(QRectF(area.left(), area.top(), half, area.height()), words(captions.speedTitle),
               words(captions.speedAxis), ExactAxis(chart.speedRange, 7), y, bySpeed, chart.speedExtrapolated,
               {{chart.designSpeed, chart.deflection}, words(captions.speedSite), chart.siteExtrapolated},
               chart.clearSpace, words(captions.space));

    const std::vector<Series> byOffset = {{&chart.offsetCurve,
                                           QPen(SiteColour, 4 * unit, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin),
                                           words(captions.offsetCurve)}};
    panel.draw(QRectF(area.left() + half, area.top(), half, area.height()), words(captions.offsetTitle),
               words(captions.offsetAxis), ExactAxis(chart.offsetRange, 7), y, byOffset, chart.offsetExtrapolated,
               {{chart.barrierOffset, chart.deflection}, words(captions.offsetSite), chart.siteExtrapolated},
               chart.clearSpace, words(captions.space));
    painter.restore();
}
