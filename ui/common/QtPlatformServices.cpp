#include "QtPlatformServices.h"

#include <QApplication>
#include <QMessageBox>

QtPlatformServices::QtPlatformServices(QString title)
    : title_(std::move(title))
{
}

void QtPlatformServices::showMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title_, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void QtPlatformServices::endProgram()
{
    if (ending_)
        return;
    ending_ = true;
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}
