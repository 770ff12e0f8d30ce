#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

// Makes a text box keep only the text before the first tab or line break of
// what is pasted or dropped into it, so that pasting a spreadsheet cell (or a
// row of them) gives that one cell. Typing never inserts a tab or a line
// break, so it is unchanged; whatever route the paste took (keys, menu,
// middle button, drag) is covered.
class FirstCellPaste : public QObject
{
    Q_OBJECT

public:
    // Watches box, which owns it.
    explicit FirstCellPaste(QLineEdit* box);

private:
    void edited(const QString& text);

    QLineEdit* box_;
    QString before_;  // the text before the latest change
};
