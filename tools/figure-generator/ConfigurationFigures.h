#pragma once

#include <QImage>
#include <QList>
#include <QRawFont>
#include <QString>

// The nine road figures of the output window, drawn to their fixed layouts.
class ConfigurationFigures
{
public:
    struct Drawing
    {
        QString name;
        QImage image;
    };

    // sans: the thin face of the two-lane and divided figures;
    // mono: the bold fixed-pitch face of the undivided three- to five-lane figures.
    ConfigurationFigures(const QRawFont& sans, const QRawFont& mono);

    QList<Drawing> drawAll() const;

private:
    QImage pic1() const;
    QImage pic2() const;
    QImage pic3() const;
    QImage pic4() const;
    QImage divided(int lanes) const;

    QRawFont sans_;
    QRawFont mono_;
};
