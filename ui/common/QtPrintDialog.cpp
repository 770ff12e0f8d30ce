#include "ui/common/QtPrintDialog.h"

#include "ui/common/ReportPrintDialog.h"
#include "ui/common/ToolkitTranslations.h"

#include <QPrinter>

QtPrintDialog::QtPrintDialog(PlatformServices& services, QWidget* parent)
    : services_(services)
    , parent_(parent)
{
}

std::optional<PrintChoice> QtPrintDialog::choose(QPrinter& printer)
{
    LoadToolkitTranslations();
    ReportPrintDialog dialog(printer, services_, designSheet_, clearSpaceText_, parent_);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // What was typed before Print is offered again, even where it was refused
    // and the dialog then cancelled.
    if (accepted || dialog.printPressed()) {
        designSheet_ = dialog.designSheet();
        clearSpaceText_ = dialog.clearSpaceText();
    }
    if (!accepted)
        return std::nullopt;
    // The dialog writes the user's settings into the printer.
    return PrintChoice{printer.pageLayout().orientation(), designSheet_, dialog.clearSpace()};
}

void QtPrintDialog::forgetClearSpace()
{
    clearSpaceText_.clear();
}
