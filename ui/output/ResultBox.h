#pragma once

#include <QLineEdit>

// The output window's result box: read-only, since the result is the
// calculation's alone, yet focusable, selectable and copyable. A read-only box
// shows no cursor, so the focus is marked with the dotted rectangle the style
// draws around a focused button's caption.
class ResultBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit ResultBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
