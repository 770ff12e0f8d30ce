#include "ui/common/QtPrintDialog.h"

#include "calculation/ClearSpace.h"
#include "ui/common/ToolkitTranslations.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>

QtPrintDialog::QtPrintDialog(QWidget* parent)
    : parent_(parent)
{
}

std::optional<PrintChoice> QtPrintDialog::choose(QPrinter& printer)
{
    LoadToolkitTranslations();
    QPrintDialog dialog(&printer, parent_);

    // The dialog takes the tab as its child.
    auto* options = new QWidget;
    options->setWindowTitle(QStringLiteral("Design sheet"));
    auto* designSheet = new QCheckBox(QStringLiteral("Add the design sheet"), options);
    designSheet->setObjectName(QStringLiteral("designSheet"));
    designSheet->setChecked(designSheet_);
    auto* clearSpace = new QLineEdit(clearSpaceText_, options);
    clearSpace->setObjectName(QStringLiteral("clearSpace"));
    // Digits with at most one '.': the clear space as the command line reads it.
    clearSpace->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), clearSpace));
    clearSpace->setEnabled(designSheet_);
    QObject::connect(designSheet, &QCheckBox::toggled, clearSpace, &QWidget::setEnabled);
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
    if (designSheet_)
        choice.clearSpace = ClearSpaceFromText(clearSpaceText_.toStdString());
    return choice;
}
