#pragma once

#include "services/PrintDialog.h"

class QWidget;

// The platform's printer dialog. Without an installed printer it still offers
// printing to a PDF file.
class QtPrintDialog : public PrintDialog
{
public:
    explicit QtPrintDialog(QWidget* parent = nullptr);

    std::optional<QPageLayout::Orientation> choose(QPrinter& printer) override;

private:
    QWidget* parent_;
};
