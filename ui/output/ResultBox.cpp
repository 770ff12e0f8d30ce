/*
 * Keeps a read-only box's text pinned to the last result. While the box is focused, it paints a
 * focus rectangle over the base drawing.
 */
#include "ui/output/ResultBox.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

ResultBox::ResultBox(QWidget* parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    connect(this, &QLineEdit::textChanged, this, [this] {
        // The comparison ends the cycle: restoring the text emits textChanged again, and this time
        // it matches the result.
        if (text() != result_)
            setText(result_);
    });
}

void ResultBox::showResult(const QString& text)
{
    result_ = text;
    setText(text);
}

void ResultBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
