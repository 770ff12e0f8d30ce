#pragma once

#include <QRadioButton>

// An option button of a frame whose arrow keys select as they move, as in the
// option groups of the desktops: Qt moves the focus to the neighbouring option
// but selects it only when the option left was selected, so in a frame with
// nothing selected yet the arrows would select nothing.
class OptionButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit OptionButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
