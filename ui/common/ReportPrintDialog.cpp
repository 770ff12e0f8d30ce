#include "ui/common/ReportPrintDialog.h"

#include "calculation/ClearSpace.h"
#include "services/PlatformServices.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

ReportPrintDialog::ReportPrintDialog(QPrinter& printer, PlatformServices& services, bool designSheet,
                                     const QString& clearSpace, QWidget* parent)
    : QPrintDialog(&printer, parent)
    , services_(services)
    , options_(new QWidget)
{
    options_->setWindowTitle(QStringLiteral("Design sheet"));
    designSheet_ = new QCheckBox(QStringLiteral("Add the design sheet"), options_);
    designSheet_->setObjectName(QStringLiteral("designSheet"));
    designSheet_->setChecked(designSheet);
    // No filter: a character dropped as it is typed could turn 40,5 into 405.
    clearSpace_ = new QLineEdit(clearSpace, options_);
    clearSpace_->setObjectName(QStringLiteral("clearSpace"));
    clearSpace_->setEnabled(designSheet);
    connect(designSheet_, &QCheckBox::toggled, clearSpace_, &QWidget::setEnabled);
    auto* layout = new QFormLayout(options_);
    layout->addRow(designSheet_);
    layout->addRow(QStringLiteral("Clear space behind the barrier (in)"), clearSpace_);
    // The dialog takes the tab as its child.
    setOptionTabs({options_});
    // A design sheet kept from the last print shows from the start.
    if (designSheet)
        showOptionsTab();

    // The buttons tell of a click before they ask the dialog to accept, which
    // first checks the file its own way: the file and the clear space are
    // checked here before, and a refusal keeps the dialog from being asked.
    if (auto* buttons = findChild<QDialogButtonBox*>()) {
        connect(buttons, &QDialogButtonBox::clicked, this, [this, buttons](QAbstractButton* button) {
            if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole)
                return;
            printPressed_ = true;
            if (refuseFile() || refuseClearSpace()) {
                buttons->blockSignals(true);
                QTimer::singleShot(0, buttons, [buttons] { buttons->blockSignals(false); });
            }
        });
    }
}

bool ReportPrintDialog::designSheet() const
{
    return designSheet_->isChecked();
}

QString ReportPrintDialog::clearSpaceText() const
{
    return clearSpace_->text();
}

std::optional<double> ReportPrintDialog::clearSpace() const
{
    if (!designSheet() || clearSpaceText().isEmpty())
        return std::nullopt;
    return ClearSpaceFromText(clearSpaceText().toStdString());
}

void ReportPrintDialog::done(int result)
{
    if (result == Accepted) {
        printPressed_ = true;
        if (refuseClearSpace())
            return;
    }
    QPrintDialog::done(result);
}

bool ReportPrintDialog::refuseClearSpace()
{
    if (!designSheet() || clearSpaceText().isEmpty() || clearSpace())
        return false;
    services_.showMessage(QString::fromStdString(ClearSpaceRefusal(clearSpaceText().toStdString())));
    showOptionsTab();
    clearSpace_->setFocus(Qt::OtherFocusReason);
    return true;
}

bool ReportPrintDialog::refuseFile()
{
    // The toolkit's own field for the file, enabled while a file is chosen.
    auto* field = findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!field || !field->isEnabled())
        return false;
    QString path = field->text();
    if (QDir::isRelativePath(path))
        path = QDir::home().filePath(path);
    // Opened as the dialog would open it, but the system's reason is told.
    QFile file(path);
    const bool existed = file.exists();
    if (file.open(QIODevice::Append)) {
        file.close();
        if (!existed)
            file.remove();
        return false;
    }
    services_.showMessage(QStringLiteral("The report could not be written to %1: %2.")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
    field->setFocus(Qt::OtherFocusReason);
    return true;
}

void ReportPrintDialog::showOptionsTab()
{
    QWidget* ancestor = options_->parentWidget();
    while (ancestor && !qobject_cast<QTabWidget*>(ancestor))
        ancestor = ancestor->parentWidget();
    auto* tabs = qobject_cast<QTabWidget*>(ancestor);
    if (!tabs)
        return;
    tabs->setCurrentWidget(options_);
    // The tabs stand in the part the dialog's own button folds away.
    if (tabs->isVisibleTo(this))
        return;
    if (auto* buttons = findChild<QDialogButtonBox*>()) {
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
                button->click();
        }
    }
}
