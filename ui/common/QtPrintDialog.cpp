#include "ui/common/QtPrintDialog.h"

#include "calculation/ClearSpace.h"
#include "services/PlatformServices.h"
#include "ui/common/ToolkitTranslations.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace
{

QString TitleWith(const QString& title, bool designSheet)
{
    return designSheet ? title + QStringLiteral(" \u2013 with the design sheet") : title;
}

}  // namespace

QtPrintDialog::QtPrintDialog(PlatformServices& services, QWidget* parent)
    : services_(services)
    , parent_(parent)
{
}

std::optional<PrintChoice> QtPrintDialog::choose(QPrinter& printer)
{
    LoadToolkitTranslations();
    for (;;) {
        QPrintDialog dialog(&printer, parent_);
        // The tab cannot be chosen from outside: the title tells that the
        // design sheet will follow.
        const QString title = dialog.windowTitle();
        dialog.setWindowTitle(TitleWith(title, designSheet_));

        // The dialog takes the tab as its child.
        auto* options = new QWidget;
        options->setWindowTitle(QStringLiteral("Design sheet"));
        auto* designSheet = new QCheckBox(QStringLiteral("Add the design sheet"), options);
        designSheet->setObjectName(QStringLiteral("designSheet"));
        designSheet->setChecked(designSheet_);
        // No filter: a character dropped as it is typed could turn 40,5 into 405.
        auto* clearSpace = new QLineEdit(clearSpaceText_, options);
        clearSpace->setObjectName(QStringLiteral("clearSpace"));
        clearSpace->setEnabled(designSheet_);
        QObject::connect(designSheet, &QCheckBox::toggled, clearSpace, &QWidget::setEnabled);
        QObject::connect(designSheet, &QCheckBox::toggled, &dialog,
                         [&dialog, title](bool chosen) { dialog.setWindowTitle(TitleWith(title, chosen)); });
        auto* layout = new QFormLayout(options);
        layout->addRow(designSheet);
        layout->addRow(QStringLiteral("Clear space behind the barrier (in)"), clearSpace);
        dialog.setOptionTabs({options});

        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        designSheet_ = designSheet->isChecked();
        clearSpaceText_ = clearSpace->text();
        // The dialog writes the user's settings into the printer.
        PrintChoice choice{printer.pageLayout().orientation(), designSheet_, std::nullopt};
        if (!designSheet_ || clearSpaceText_.isEmpty())
            return choice;
        choice.clearSpace = ClearSpaceFromText(clearSpaceText_.toStdString());
        if (choice.clearSpace)
            return choice;
        services_.showMessage(QStringLiteral("Clear space behind the barrier (in): \"%1\" is not a number of inches, "
                                             "0 or more. Nothing was printed.")
                                  .arg(clearSpaceText_));
    }
}

void QtPrintDialog::forgetClearSpace()
{
    clearSpaceText_.clear();
}
