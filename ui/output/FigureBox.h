#pragma once

#include <QFrame>
#include <QPixmap>

// A bordered picture box showing its bitmap pixel for pixel from the inner
// top-left corner; whatever lies beyond the inner edge is cut off.
class FigureBox : public QFrame
{
    Q_OBJECT

public:
    FigureBox(const QPixmap& picture, QWidget* parent);

    const QPixmap& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};
