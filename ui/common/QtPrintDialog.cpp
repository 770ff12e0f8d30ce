#include "ui/common/QtPrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

QtPrintDialog::QtPrintDialog(QWidget* parent)
    : parent_(parent)
{
}

std::optional<QPageLayout::Orientation> QtPrintDialog::choose(QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog writes the user's settings into the printer.
    return printer.pageLayout().orientation();
}
