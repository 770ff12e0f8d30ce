#pragma once

#include <QPushButton>

// A command button that acts on Enter as well as on Space when it has the
// focus, as command buttons do on the desktops the layout comes from. Qt
// gives Enter to buttons in dialogs only.
class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
