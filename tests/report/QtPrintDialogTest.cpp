#include "ui/common/QtPrintDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPrinter>
#include <QTest>
#include <QTimer>

// The platform dialog, answered by a timer as a user would; a dialog that never
// opens fails instead of hanging.
class QtPrintDialogTest : public QObject
{
    Q_OBJECT

private:
    static void answerDialog(bool accept)
    {
        QTimer::singleShot(0, [accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        });
    }

private slots:
    void cancelReportsNothingChosen()
    {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        QtPrintDialog dialog;
        answerDialog(false);
        QCOMPARE(dialog.choose(printer), std::nullopt);
    }

    void acceptReportsTheOrientationShown()
    {
        for (const auto orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("qtprintdialogtest.pdf")));
            printer.setPageOrientation(orientation);
            QtPrintDialog dialog;
            answerDialog(true);
            QCOMPARE(dialog.choose(printer), std::optional(orientation));
        }
    }
};

QTEST_MAIN(QtPrintDialogTest)
#include "QtPrintDialogTest.moc"
