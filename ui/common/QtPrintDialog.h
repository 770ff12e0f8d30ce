#pragma once

#include "services/PrintDialog.h"

#include <QString>

class PlatformServices;
class QWidget;

// The platform's printer dialog with the program's own "Design sheet" tab
// (ReportPrintDialog). The design sheet's choice lasts until the program
// ends; the clear space until the site's result changes.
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
