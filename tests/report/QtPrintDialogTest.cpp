#include "ui/common/QtPrintDialog.h"
#include "calculation/CalculateMaximumDeflection.h"
#include "services/PrintService.h"
#include "tests/support/FakeServices.h"
#include "ui/common/ReportPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace
{

// The dialog's Print button.
QPushButton* PrintButton(QDialog* dialog)
{
    return dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

// Counts the questions to a print queue: a print to a file asks none.
class QueueSpy : public PrintService
{
public:
    void stateLayout(QPrinter&) override { ++asked; }
    Answer beforeJob(const QString&) override
    {
        ++asked;
        return {};
    }
    Answer afterJob(const QString&, const QString&) override
    {
        ++asked;
        return {};
    }
    std::optional<Answer> watchJob(const QString&, bool) override
    {
        ++asked;
        return Answer{};
    }

    int asked = 0;
};

// Closes any message box of the toolkit's own that opens while it lives,
// noting its text, so that such a box fails a test instead of hanging it.
class ModalWatch
{
public:
    ModalWatch()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen << box->text();
                box->reject();
            }
        });
        timer_.start(20);
    }

    QStringList seen;

private:
    QTimer timer_;
};

ReportPageContent Site()
{
    ReportPageContent content;
    content.projectNumber = "P-17";
    content.texts = {"2", "12", "2", "60"};
    content.configuration = Configuration::TwoLaneTwoWay;
    content.pavement = Pavement::Asphalt;
    content.barrierTypeSelected = true;
    content.resultText = "35.89044";
    content.figure = Figure::Pic1;
    return content;
}

// The calculation behind Site(), for its design sheet.
std::optional<DesignSheetSource> Sheet()
{
    CalculationInputs inputs;
    inputs.laneCountText = "2";
    inputs.laneWidthText = "12";
    inputs.barrierOffsetText = "2";
    inputs.designSpeedText = "60";
    inputs.configuration = Configuration::TwoLaneTwoWay;
    inputs.pavement = Pavement::Asphalt;
    inputs.barrierTypeSelected = true;
    return DesignSheetSource{inputs, FindMaximumDeflection(inputs), QDate(2026, 3, 14), QStringLiteral(".")};
}

}  // namespace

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

    // The design sheet's choice is kept from print to print and shows on the
    // program's own tab, where the dialog opens while it is chosen; the
    // dialog's title stays the toolkit's own.
    void designSheetShowsOnItsOwnTab()
    {
        FakeServices services;
        QtPrintDialog dialog(services);
        QStringList titles;
        QList<bool> onTheTab;
        const auto printOnce = [&](std::function<void(QDialog*)> act) {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("qtprintdialogtest.pdf")));
            QTimer::singleShot(0, [&] {
                auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(shown);
                titles << shown->windowTitle();
                auto* designSheet = shown->findChild<QCheckBox*>(QStringLiteral("designSheet"));
                auto* tabs = shown->findChild<QTabWidget*>();
                QVERIFY(designSheet && tabs);
                onTheTab << (tabs->isVisible() && tabs->currentWidget()->isAncestorOf(designSheet));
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
        QVERIFY(!printOnce([](QDialog*) {})->designSheet);
        QCOMPARE(titles, QStringList(10, QStringLiteral("Print")));
        QCOMPARE(onTheTab, (QList<bool>{false, true, true, true, false}));
    }

    // A clear space refused with a file chosen: the dialog stays as it was
    // left (the file, the paper, the tab, the text typed, with the focus on
    // it); mended, the report goes to that file on that paper, and no queue
    // is asked.
    void refusedClearSpaceKeepsTheDialogAsItWas()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("site 17.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
        FakeServices services;
        QueueSpy queues;
        QtPrintDialog dialog(services);
        const ModalWatch watch;

        QDialog* first = nullptr;
        QString printerShown;
        QString fileShown;
        bool onTheTab = false;
        bool focusOnTheField = false;
        QString kept;
        QTimer::singleShot(0, [&] {
            first = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(first);
            first->findChild<QCheckBox*>(QStringLiteral("designSheet"))->setChecked(true);
            auto* clearSpace = first->findChild<QLineEdit*>(QStringLiteral("clearSpace"));
            QTest::keyClicks(clearSpace, QStringLiteral("xx"));
            PrintButton(first)->click();
            QCOMPARE(QApplication::activeModalWidget(), first);
            printerShown = first->findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
            fileShown = first->findChild<QLineEdit*>(QStringLiteral("filename"))->text();
            auto* tabs = first->findChild<QTabWidget*>();
            onTheTab = tabs->isVisible() && tabs->currentWidget()->isAncestorOf(clearSpace);
            focusOnTheField = first->focusWidget() == clearSpace;
            kept = clearSpace->text();
            // The user mends the field, then prints.
            QTimer::singleShot(0, [&, clearSpace] {
                clearSpace->clear();
                QTest::keyClicks(clearSpace, QStringLiteral("40"));
                PrintButton(first)->click();
            });
        });
        const PrintResult result = PrintReportWithDialog(Site(), dialog, queues, printer, Sheet());
        QCOMPARE(services.messages, QStringList{QStringLiteral("Clear space behind the barrier (in): \"xx\" is not a "
                                                               "number of inches, 0 or more. Nothing was printed.")});
        QCOMPARE(printerShown, QStringLiteral("Print to File (PDF)"));
        QCOMPARE(fileShown, path);
        QVERIFY(onTheTab);
        QVERIFY(focusOnTheField);
        QCOMPARE(kept, QStringLiteral("xx"));
        QCOMPARE(result, PrintResult{});
        QCOMPARE(watch.seen, QStringList());
        QCOMPARE(queues.asked, 0);
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        QVERIFY(info.waitForFinished());
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(out));
        QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Page size:\\s+595 x 420 pts"))), qPrintable(out));
    }

    // A file that cannot be written is refused with the system's reason
    // before the dialog's own check, which would guess; the dialog stays, with
    // the focus on the file's field.
    void fileThatCannotBeWrittenGivesTheSystemsReason()
    {
        QTemporaryDir folder;
        const struct
        {
            QString path;
            QString reason;
        } cases[] = {
            {folder.filePath(QStringLiteral("no such folder/site.pdf")), QStringLiteral("No such file or directory")},
            {folder.path(), QStringLiteral("Is a directory")},
        };
        for (const auto& c : cases) {
            QPrinter printer;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(c.path);
            FakeServices services;
            QtPrintDialog dialog(services);
            const ModalWatch watch;
            bool stayed = false;
            bool focusOnTheField = false;
            QTimer::singleShot(0, [&] {
                auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(shown);
                PrintButton(shown)->click();
                stayed = QApplication::activeModalWidget() == shown;
                focusOnTheField = shown->focusWidget() == shown->findChild<QLineEdit*>(QStringLiteral("filename"));
                shown->reject();
            });
            QCOMPARE(dialog.choose(printer), std::nullopt);
            QCOMPARE(services.messages, QStringList{QStringLiteral("The report could not be written to %1: %2.")
                                                        .arg(QDir::toNativeSeparators(c.path), c.reason)});
            QVERIFY(stayed);
            QVERIFY(focusOnTheField);
            QCOMPARE(watch.seen, QStringList());
        }
    }
};

QTEST_MAIN(QtPrintDialogTest)
#include "QtPrintDialogTest.moc"
