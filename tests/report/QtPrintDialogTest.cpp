#include "ui/common/QtPrintDialog.h"
#include "tests/support/FakeServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPrinter>
#include <QTest>
#include <QTimer>

#include <functional>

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
        FakeServices services;
        QtPrintDialog dialog(services);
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
            FakeServices services;
            QtPrintDialog dialog(services);
            answerDialog(true);
            QCOMPARE(dialog.choose(printer), std::optional(PrintChoice{orientation, false, std::nullopt}));
        }
    }

    // The options tab of our own: the field keeps every character typed, reads
    // a clear space as a batch file's space_behind (one '.' or ',' as the
    // decimal mark, whatever the locale), counts only with the design sheet,
    // and the next print offers the last choices again. A text that is no
    // such number is said, and the dialog opens again with it as typed.
    void optionsTabGivesTheDesignSheetAndTheClearSpace()
    {
        struct Case
        {
            QLocale::Language language;
            bool designSheet;
            QString typed;
            std::optional<double> clearSpace;  // or refused, where it is a text that is not a number
            bool refused = false;
        };
        const Case cases[] = {
            {QLocale::English, false, QString(), std::nullopt},
            {QLocale::English, true, QString(), std::nullopt},
            {QLocale::German, true, QStringLiteral("40,5"), 40.5},
            {QLocale::English, true, QStringLiteral("40.5"), 40.5},
            {QLocale::English, true, QStringLiteral("40,5"), 40.5},
            {QLocale::English, true, QStringLiteral("1e2"), std::nullopt, true},
            {QLocale::German, true, QStringLiteral("40.5.5"), std::nullopt, true},
            {QLocale::English, true, QStringLiteral("abc"), std::nullopt, true},
            {QLocale::English, true, QStringLiteral("-3 in"), std::nullopt, true},
            {QLocale::English, false, QStringLiteral("abc"), std::nullopt},
        };
        FakeServices services;
        QtPrintDialog dialog(services);
        QString offered;
        for (const Case& c : cases) {
            QLocale::setDefault(QLocale(c.language));
            services.messages.clear();
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("qtprintdialogtest.pdf")));
            QString kept;
            QString offeredAgain;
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
                if (c.refused) {
                    // The dialog again, with the text as typed: cancelled.
                    QTimer::singleShot(0, [&] {
                        auto* again = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                        QVERIFY(again);
                        offeredAgain = again->findChild<QLineEdit*>(QStringLiteral("clearSpace"))->text();
                        again->reject();
                    });
                }
                shown->accept();
            });
            const std::optional<PrintChoice> choice = dialog.choose(printer);
            QCOMPARE(kept, c.typed);
            QVERIFY(!enabledWhenUnchecked);
            if (c.refused) {
                QCOMPARE(choice, std::nullopt);
                QCOMPARE(offeredAgain, c.typed);
                QCOMPARE(services.messages,
                         QStringList{QStringLiteral("Clear space behind the barrier (in): \"%1\" is not a number of "
                                                    "inches, 0 or more. Nothing was printed.")
                                         .arg(c.typed)});
            } else {
                QCOMPARE(choice, std::optional(PrintChoice{QPageLayout::Portrait, c.designSheet, c.clearSpace}));
                QVERIFY(services.messages.isEmpty());
            }
        }
        QLocale::setDefault(QLocale::c());
        // The dialog after the last offers what it was left with, until a new
        // result makes it forget the clear space.
        QCOMPARE(offered, QStringLiteral("-3 in"));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("qtprintdialogtest.pdf")));
        dialog.forgetClearSpace();
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            offered = shown->findChild<QLineEdit*>(QStringLiteral("clearSpace"))->text();
            shown->reject();
        });
        QCOMPARE(dialog.choose(printer), std::nullopt);
        QCOMPARE(offered, QString());
    }

    // The design sheet's choice is kept from print to print, and the title
    // says while it is chosen, as the tab cannot be seen from outside.
    void titleSaysWhenTheDesignSheetIsChosen()
    {
        FakeServices services;
        QtPrintDialog dialog(services);
        QStringList titles;
        const auto printOnce = [&](std::function<void(QDialog*)> act) {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("qtprintdialogtest.pdf")));
            QTimer::singleShot(0, [&] {
                auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(shown);
                titles << shown->windowTitle();
                act(shown);
                titles << shown->windowTitle();
                shown->accept();
            });
            return dialog.choose(printer);
        };
        const auto choose = [](bool chosen) {
            return [chosen](QDialog* shown) {
                shown->findChild<QCheckBox*>(QStringLiteral("designSheet"))->setChecked(chosen);
            };
        };
        QVERIFY(printOnce(choose(true))->designSheet);
        QVERIFY(printOnce([](QDialog*) {})->designSheet);
        dialog.forgetClearSpace();
        QVERIFY(printOnce([](QDialog*) {})->designSheet);
        QVERIFY(!printOnce(choose(false))->designSheet);
        const QString with = QStringLiteral("Print \u2013 with the design sheet");
        QCOMPARE(titles,
                 (QStringList{QStringLiteral("Print"), with, with, with, with, with, with, QStringLiteral("Print")}));
    }
};

QTEST_MAIN(QtPrintDialogTest)
#include "QtPrintDialogTest.moc"
