#include "ui/common/FirstCellPaste.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>

FirstCellPaste::FirstCellPaste(QLineEdit* box)
    : QObject(box)
    , box_(box)
    , before_(box->text())
{
    // textEdited comes before textChanged, so before_ still holds the old text.
    connect(box, &QLineEdit::textEdited, this, &FirstCellPaste::edited);
    connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
}

void FirstCellPaste::edited(const QString& text)
{
    // What was inserted lies between the part kept in front and the part kept behind.
    const qsizetype longest = std::min(before_.size(), text.size());
    qsizetype front = 0;
    while (front < longest && before_[front] == text[front])
        ++front;
    qsizetype back = 0;
    while (back < longest - front && before_[before_.size() - 1 - back] == text[text.size() - 1 - back])
        ++back;
    const QString inserted = text.mid(front, text.size() - front - back);
    static const QRegularExpression cellEnd(QStringLiteral("[\\t\\r\\n]"));
    const qsizetype end = inserted.indexOf(cellEnd);
    if (end < 0)
        return;
    box_->setText(text.left(front) + inserted.left(end) + text.right(back));
    box_->setCursorPosition(static_cast<int>(front + end));
}
