#pragma once

#include "ui/common/PictureBox.h"

#include <QPixmap>

// A bordered picture box showing its bitmap pixel for pixel from the inner
// top-left corner; whatever lies beyond the inner edge is cut off. To
// assistive technology, and in its tooltip, it describes the road it shows.
class FigureBox : public PictureBox
{
    Q_OBJECT

public:
    FigureBox(const QPixmap& picture, const QString& description, QWidget* parent);

    const QPixmap& picture() const { return picture_; }

protected:
    void paintPicture(QPainter& painter) override;

private:
    QPixmap picture_;
};
