#pragma once

#include "services/PrintDialog.h"

#include <QString>

class PlatformServices;
class QWidget;

// The platform's printer dialog, with an options tab of our own: "Add the
// design sheet" and "Clear space behind the barrier (in)", a field that keeps
// every character typed. Print with a clear space that is not a number of 0
// or more says so and opens the dialog again with the text as typed. The
// design sheet's choice lasts until the program ends, and the dialog's title
// says while it is chosen; the clear space lasts until the site's result
// changes.
class QtPrintDialog : public PrintDialog
{
public:
    explicit QtPrintDialog(PlatformServices& services, QWidget* parent = nullptr);

    std::optional<PrintChoice> choose(QPrinter& printer) override;
    void forgetClearSpace() override;

private:
    PlatformServices& services_;
    QWidget* parent_;
    bool designSheet_ = false;
    QString clearSpaceText_;
};
