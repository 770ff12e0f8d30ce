/*
 * Shows the program's print dialog twice; each time a zero-delay timer inspects the active modal
 * dialog, first rejecting it, then ticking the design sheet box and accepting. The toolkit's title
 * and buttons must be in the system language (German, French, otherwise English), and the
 * program's own tab and checkbox in English.
 */
#include "tests/support/FakeServices.h"
#include "tests/support/WindowTestMain.h"

#include "ui/common/QtPrintDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

// The toolkit's own dialogs speak the user's language, as the process is
// prepared for the program; the test is run once per language.
class ToolkitTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void printDialogSpeaksTheUsersLanguage()
    {
        struct Texts
        {
            QString title;
            QString print;
            QString cancel;
        };
        const QLocale::Language language = QLocale::system().language();
        // The ampersand marks the mnemonic letter, so a German print button reads "&Drucken".
        const Texts expected = language == QLocale::German   ? Texts{"Drucken", "&Drucken", "Abbrechen"}
                               : language == QLocale::French ? Texts{"Imprimer", "Im&primer", "Annuler"}
                                                             : Texts{"Print", "&Print", "Cancel"};

        QString title;
        QStringList buttons;
        // The zero-delay timer fires from the event loop while choose() shows the dialog; a
        // failing QVERIFY here leaves only the lambda, so the checks after choose() report the
        // failure.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            title = dialog->windowTitle();
            for (const QPushButton* button : dialog->findChildren<QPushButton*>())
                buttons << button->text();
            dialog->reject();
        });
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("translations-test.pdf")));
        FakeServices services;
        QtPrintDialog dialog(services);
        // A rejected dialog gives no choice.
        QCOMPARE(dialog.choose(printer), std::nullopt);

        QCOMPARE(title, expected.title);
        QVERIFY2(buttons.contains(expected.print), qPrintable(buttons.join(", ")));
        QVERIFY2(buttons.contains(expected.cancel), qPrintable(buttons.join(", ")));

        // With the design sheet chosen the title stays the toolkit's alone;
        // the choice shows on the program's own tab, in the program's English.
        QStringList tab;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(shown);
            shown->findChild<QCheckBox*>(QStringLiteral("designSheet"))->setChecked(true);
            title = shown->windowTitle();
            auto* tabs = shown->findChild<QTabWidget*>();
            QVERIFY(tabs);
            // The program's tab is taken to be the last one.
            tab << tabs->tabText(tabs->count() - 1)
                << shown->findChild<QCheckBox*>(QStringLiteral("designSheet"))->text();
            shown->accept();
        });
        // Accepting with the box ticked yields a choice whose designSheet flag is set.
        QVERIFY(dialog.choose(printer)->designSheet);
        QCOMPARE(title, expected.title);
        QCOMPARE(tab, (QStringList{"Design sheet", "Add the design sheet"}));
    }
};

WINDOW_TEST_MAIN(ToolkitTranslationsTest)
#include "ToolkitTranslationsTest.moc"
