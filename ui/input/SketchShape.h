#pragma once

#include <QWidget>

// A circle or rectangle of the input window's sketch: an outline with a clear
// inside. A circle takes the largest diameter that fits its box, centred.
class SketchShape : public QWidget
{
    Q_OBJECT

public:
    enum class Kind
    {
        Rectangle,
        Circle,
    };

    SketchShape(Kind kind, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
};
