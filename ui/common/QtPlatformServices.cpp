#include "ui/common/QtPlatformServices.h"

#include "ui/common/ToolkitTranslations.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

QtPlatformServices::QtPlatformServices(QString title)
    : title_(std::move(title))
{
}

void QtPlatformServices::showMessage(const QString& text)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;
    LoadToolkitTranslations();
    QMessageBox box(QMessageBox::NoIcon, title_, text, QMessageBox::Ok, window);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Whatever the window system activates when the box goes, a keyboard user
    // goes on where they were: on the control they had in the window they had.
    if (!window || !window->isVisible())
        return;
    window->activateWindow();
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void QtPlatformServices::endProgram()
{
    if (ending_)
        return;
    ending_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
