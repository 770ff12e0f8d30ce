#include "ui/common/QtPrintDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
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
            QCOMPARE(dialog.choose(printer), std::optional(PrintChoice{orientation, false, std::nullopt}));
        }
    }

    // The options tab of our own: the field takes only digits and one point,
    // counts only with the design sheet, and the next print offers the last
    // choices again.
    void optionsTabGivesTheDesignSheetAndTheClearSpace()
    {
        struct Case
        {
            bool designSheet;
            QString typed;
            QString kept;
            std::optional<double> clearSpace;
        };
        const Case cases[] = {
            {false, QString(), QString(), std::nullopt},
            {true, QString(), QString(), std::nullopt},
            {true, QStringLiteral("4a0.5-.2"), QStringLiteral("40.52"), 40.52},
            {true, QStringLiteral("-3 in"), QStringLiteral("3"), 3},
            {true, QStringLiteral("."), QStringLiteral("."), std::nullopt},
            {false, QStringLiteral("12"), QStringLiteral("12"), std::nullopt},
        };
        QtPrintDialog dialog;
        QString offered;
        for (const Case& c : cases) {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("qtprintdialogtest.pdf")));
            QString kept;
            bool enabledWhenUnchecked = true;
            QTimer::singleShot(0, [&] {
                auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(shown);
                auto* designSheet = shown->findChild<QCheckBox*>(QStringLiteral("designSheet"));
                auto* clearSpace = shown->findChild<QLineEdit*>(QStringLiteral("clearSpace"));
                QVERIFY(designSheet && clearSpace);
                QCOMPARE(designSheet->text(), QStringLiteral("Add the design sheet"));
                offered = clearSpace->text();
                designSheet->setChecked(true);
                clearSpace->clear();
                QTest::keyClicks(clearSpace, c.typed);
                kept = clearSpace->text();
                designSheet->setChecked(c.designSheet);
                enabledWhenUnchecked = clearSpace->isEnabled() && !c.designSheet;
                shown->accept();
            });
            const std::optional<PrintChoice> choice = dialog.choose(printer);
            QCOMPARE(kept, c.kept);
            QVERIFY(!enabledWhenUnchecked);
            QCOMPARE(choice, std::optional(PrintChoice{QPageLayout::Portrait, c.designSheet, c.clearSpace}));
        }
        // The dialog after the last offers what it was left with.
        QCOMPARE(offered, QStringLiteral("."));
    }
};

QTEST_MAIN(QtPrintDialogTest)
#include "QtPrintDialogTest.moc"
