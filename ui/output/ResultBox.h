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

    // Shows a calculation's result; whatever else changes the text (assistive
    // technology writes past the read-only flag) is undone.
    void showResult(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString result_;
};
