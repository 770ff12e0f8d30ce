#pragma once

#include <QFrame>

class QPainter;

// A picture box: a plain or bordered area that takes the keyboard focus like
// a control and, like every control, shows when it has it. To assistive
// technology it is a panel.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    PictureBox(bool bordered, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws what the box shows, inside its border and under the focus mark.
    virtual void paintPicture(QPainter& painter);
};
