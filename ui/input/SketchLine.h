#pragma once

#include <QPoint>
#include <QWidget>

// One straight line of the input window's sketch, as a widget of its own so
// it can be found by name. It covers only the line's bounding box and lets
// clicks through to what lies below.
class SketchLine : public QWidget
{
    Q_OBJECT

public:
    // The end points are in twips from the container's inner top-left.
    SketchLine(QPoint fromTwips, QPoint toTwips, int widthPixels, Qt::PenStyle style, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;  // in the container's pixels
    int width_;
    Qt::PenStyle style_;
};
