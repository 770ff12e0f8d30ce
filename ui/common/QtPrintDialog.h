#pragma once

#include "services/PrintDialog.h"

#include <QString>

class QWidget;

// The platform's printer dialog, with an options tab of our own: "Add the
// design sheet" and "Clear space behind the barrier (in)", a field that takes
// only a number of 0 or more. The options shown are those of the last print.
// Without an installed printer it still offers printing to a PDF file.
class QtPrintDialog : public PrintDialog
{
public:
    explicit QtPrintDialog(QWidget* parent = nullptr);

    std::optional<PrintChoice> choose(QPrinter& printer) override;

private:
    QWidget* parent_;
    bool designSheet_ = false;
    QString clearSpaceText_;
};
