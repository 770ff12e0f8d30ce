#include "ui/common/QtPrintDialog.h"

#include "ui/common/ToolkitTranslations.h"

#include <QPrintDialog>
#include <QPrinter>

QtPrintDialog::QtPrintDialog(QWidget* parent)
    : parent_(parent)
{
}

std::optional<QPageLayout::Orientation> QtPrintDialog::choose(QPrinter& printer)
{
    LoadToolkitTranslations();
    QPrintDialog dialog(&printer, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog writes the user's settings into the printer.
    return printer.pageLayout().orientation();
}
