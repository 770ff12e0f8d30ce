/*
 * Tests printing by driving the input and output windows of a WindowSession, with a
 * FakePrintDialog whose fields give the dialog's answers. Its pdfPath says where the report is
 * written, its choice holds the orientation or stays empty to cancel, and its designSheet and
 * clearSpace fields ask for a second page. Each test starts from a fresh session and the C locale.
 * It types and selects through the session, clicks Print on the output window, and reads the
 * written PDF back through ReadLines or the pdfinfo and pdftotext tools. Messages meant for the
 * user land in the session's services as text, and cleanup fails any test that left an unexpected
 * modal window.
 */
#include "tests/support/WindowSession.h"
#include "tests/support/WindowTestMain.h"

#include "calculation/CalculateMaximumDeflection.h"
#include "printout/ReportPageLayout.h"
#include "report/DefaultPaper.h"
#include "report/DesignSheet.h"
#include "report/ReportDocument.h"
#include "report/ReportPdfFile.h"
#include "tests/support/PdfLines.h"
#include "tests/support/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <optional>

// Registered so that QTest data columns and QFETCH can carry optional values. An empty optional in
// a row means that no page is expected, or that no clear space was given.
Q_DECLARE_METATYPE(std::optional<Figure>)
Q_DECLARE_METATYPE(std::optional<double>)

// "Print" on the output window, driven as a user drives it: the report takes
// the windows' texts and selections as they stand at the click.
class PrintFromWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printsTheCalculatedResultWithTheProjectNumberAsItStands();
    void aChangedInputLeavesNoResultToPrint_data();
    void aChangedInputLeavesNoResultToPrint();
    void anInputChangedBackLeavesNoResultToPrint();
    void nothingCalculatedPrintsNothing();
    void theResultBoxTakesNoTyping();
    void longTextsArePrintedWholeOrVisiblyShortened();
    void figureFollowsTheResultShown_data();
    void figureFollowsTheResultShown();
    void cancelPrintsNothing();
    void failureIsToldAndChangesNothing();
    void printToFileFailsWhole_data();
    void printToFileFailsWhole();
    void printsTheValueReadBesideATextNotReadWhole();
    void orientationChosenInTheDialogAlwaysHolds();
    void aFileGetsThePaperOfTheCommandLine_data();
    void aFileGetsThePaperOfTheCommandLine();
    void designSheetFollowsWhereTheDialogAsks_data();
    void designSheetFollowsWhereTheDialogAsks();
    void designSheetIsTheOneOfTheResultShown();
    void theClearSpaceBelongsToItsResult();

private:
    void print();
    void calculateTwoLanes();
    QStringList printedTexts();
    bool printedLandscape();

    QTemporaryDir dir_;
    std::unique_ptr<WindowSession> session_;
};

void PrintFromWindowsTest::initTestCase()
{
    // Every test writes into this one folder, so none can run without it.
    QVERIFY(dir_.isValid());
}

void PrintFromWindowsTest::init()
{
    // Under the C locale numbers print with a decimal point, as in 33.30021. Tests that switch to
    // German settings rely on this reset before the next test.
    QLocale::setDefault(QLocale::c());
    session_ = std::make_unique<WindowSession>();
    session_->printDialog.pdfPath = dir_.filePath(QStringLiteral("report.pdf"));
    // All tests share this path, so a report left by an earlier test is removed, and the existence
    // checks then speak only of this test's print.
    QFile::remove(session_->printDialog.pdfPath);
    QVERIFY(QTest::qWaitForWindowExposed(&session_->form1));
}

void PrintFromWindowsTest::cleanup()
{
    // Copied first because the session is destroyed before the check. Resetting before QVERIFY
    // means that a failed check, which returns at once, still leaves no session behind.
    const QStringList unexpected = session_->unexpectedModals;
    session_.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("unexpected modal windows: ") + unexpected.join(", ")));
}

void PrintFromWindowsTest::calculateTwoLanes()
{
    // Two lanes of 12 ft, offset 2 ft, 50 mph, asphalt and the first PCB option. These inputs give
    // 33.30021 in, the value several tests compare against.
    session_->calculate("2", "12", "2", "50", {"optLane1", "optPav1", "optPCB1"});
}

void PrintFromWindowsTest::print()
{
    auto* printButton = session_->inForm2<QPushButton>("cmdPrinter");
    QVERIFY(printButton);
    // Clicked with the mouse so the button's own signal path runs, as it does for a user.
    QTest::mouseClick(printButton, Qt::LeftButton);
}

QStringList PrintFromWindowsTest::printedTexts()
{
    QStringList texts;
    // Only each line's text is kept; the long-text test also reads each line's position.
    for (const PdfLine& line : ReadLines(session_->printDialog.pdfPath))
        texts << line.text;
    return texts;
}

bool PrintFromWindowsTest::printedLandscape()
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {session_->printDialog.pdfPath});
    // The helper returns a value, so QVERIFY, which returns from the function, cannot be used
    // here; a missing or failing pdfinfo ends the whole run instead.
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("pdfinfo failed");
    // pdfinfo gives the width, then the height, in points. The page is landscape when the first is
    // larger, e.g. 792 x 612.
    const QRegularExpression pageSize(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)"));
    const auto match = pageSize.match(QString::fromUtf8(process.readAllStandardOutput()));
    if (!match.hasMatch())
        qFatal("no page size");
    return match.captured(1).toDouble() > match.captured(2).toDouble();
}

void PrintFromWindowsTest::printsTheCalculatedResultWithTheProjectNumberAsItStands()
{
    calculateTwoLanes();
    const QString result = session_->inForm2<QLineEdit>("txtdef")->text();
    // Pinned before the project number changes, so the print below can be tied to this exact
    // result.
    QCOMPARE(result, QStringLiteral("33.30021"));

    // The project number is no input of the calculation.
    session_->type("txtPro", QStringLiteral("WZ-7"));
    print();

    // The dialog came up exactly once, and nothing was reported to the user.
    QCOMPARE(session_->printDialog.shown, 1);
    QVERIFY(session_->services.messages.isEmpty());
    // The whole page is compared line by line and in order; the PCB type line keeps its trailing
    // space.
    QCOMPARE(printedTexts(), (QStringList{
                                 QStringLiteral("Project Number :  WZ-7"),
                                 QStringLiteral("INPUT PARAMETERS"),
                                 QStringLiteral("Number of Lanes = 2"),
                                 QStringLiteral("Lane Width (w)= 12 ft"),
                                 QStringLiteral("Barrier Offset (L2) = 2 ft"),
                                 QStringLiteral("Design Speed = 50 Mph"),
                                 QStringLiteral("Highway Config. = 2 Lane 2 Way"),
                                 QStringLiteral("Pavement Type = Asphalt"),
                                 QStringLiteral("PCB Type = KELDA F-Type "),
                                 QStringLiteral("OUTPUT PARAMETERS"),
                                 QStringLiteral("The maximum PCB deflection = 33.30021 in"),
                             }));
}

void PrintFromWindowsTest::aChangedInputLeavesNoResultToPrint_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");  // a text to type; empty: click the option

    QTest::newRow("lane count") << "txtLane"
                                << "3";
    // Padded with spaces and written with decimals, the width still differs as text from 12, and
    // it must clear the result.
    QTest::newRow("lane width") << "txtWidth"
                                << " 14.00  ";
    QTest::newRow("barrier offset") << "txtL"
                                    << "4";
    QTest::newRow("design speed") << "txtVd"
                                  << "45";
    // An empty value selects the option instead of typing.
    QTest::newRow("configuration") << "optLane5" << QString();
    QTest::newRow("pavement") << "optPav2" << QString();
}

// A result never stands beside inputs that did not produce it: on the screen
// or on a signed report.
void PrintFromWindowsTest::aChangedInputLeavesNoResultToPrint()
{
    QFETCH(QString, control);
    QFETCH(QString, value);

    calculateTwoLanes();
    if (value.isEmpty())
        session_->select(qPrintable(control));
    else
        session_->type(qPrintable(control), value);
    // The result box is already empty after the change, before any print.
    QCOMPARE(session_->inForm2<QLineEdit>("txtdef")->text(), QString());
    print();

    // With no result, the dialog is never opened and no file is written; the user gets a message
    // instead.
    QCOMPARE(session_->printDialog.shown, 0);
    QVERIFY(!QFile::exists(session_->printDialog.pdfPath));
    QCOMPARE(session_->services.messages,
             QStringList(QStringLiteral("No result to print: press Calculate Maximum Deflection first.")));

    // Calculated again, the new inputs print with their own result.
    session_->services.messages.clear();
    // Messages are cleared both before and after the calculation, so that what the calculation
    // itself reports does not disturb the print check.
    session_->click("Command1");
    session_->services.messages.clear();
    const QString result = session_->inForm2<QLineEdit>("txtdef")->text();
    // Some changed inputs give no result at all; then there is nothing to print, and the check
    // ends here.
    if (!result.isEmpty()) {
        print();
        QVERIFY(printedTexts().contains(QStringLiteral("The maximum PCB deflection = %1 in").arg(result)));
    }
}

// The result is gone with the change, not hidden until the inputs match again.
void PrintFromWindowsTest::anInputChangedBackLeavesNoResultToPrint()
{
    calculateTwoLanes();
    session_->type("txtVd", QStringLiteral("45"));
    session_->type("txtVd", QStringLiteral("50"));
    session_->select("optPav2");
    session_->select("optPav1");
    QCOMPARE(session_->inForm2<QLineEdit>("txtdef")->text(), QString());
    // No report page is held either, so the result is gone from more than the screen.
    QVERIFY(!session_->application.reportPage());
    print();

    QCOMPARE(session_->printDialog.shown, 0);
    QVERIFY(!QFile::exists(session_->printDialog.pdfPath));
    QCOMPARE(session_->services.messages,
             QStringList(QStringLiteral("No result to print: press Calculate Maximum Deflection first.")));
}

void PrintFromWindowsTest::nothingCalculatedPrintsNothing()
{
    // Goes forward to the output window without calculating, so Print has never had a result.
    session_->click("Command2");
    print();
    QCOMPARE(session_->printDialog.shown, 0);
    QVERIFY(!QFile::exists(session_->printDialog.pdfPath));
    QCOMPARE(session_->services.messages,
             QStringList(QStringLiteral("No result to print: press Calculate Maximum Deflection first.")));
}

void PrintFromWindowsTest::theResultBoxTakesNoTyping()
{
    calculateTwoLanes();
    auto* txtdef = session_->inForm2<QLineEdit>("txtdef");
    QVERIFY(txtdef);
    // The box is read-only, so the keys typed into it below change nothing, and the printed value
    // stays the calculated one.
    QVERIFY(txtdef->isReadOnly());
    txtdef->setFocus();
    QTest::keyClicks(txtdef, QStringLiteral("9.99"));
    QCOMPARE(txtdef->text(), QStringLiteral("33.30021"));
    print();
    QVERIFY(printedTexts().contains(QStringLiteral("The maximum PCB deflection = 33.30021 in")));
}

void PrintFromWindowsTest::longTextsArePrintedWholeOrVisiblyShortened()
{
    const QString project =
        QStringLiteral("I-95 NB between Exit 12 (Main St) and Exit 14 (Route 9), median crossover work zone, Phase 2B");
    session_->type("txtPro", project);
    calculateTwoLanes();
    print();
    QVERIFY(session_->services.messages.isEmpty());
    const QList<PdfLine> lines = ReadLines(session_->printDialog.pdfPath);
    // Wrapped below itself, where the number began, every word kept.
    QString printed;
    double numberLeft = -1;
    for (const PdfLine& line : lines) {
        // Lines more than 20 mm down belong to the report's body; the project number is looked for
        // only above that.
        if (line.topMm > 20)
            break;
        QString text = line.text;
        if (text.startsWith(QStringLiteral("Project Number :  "))) {
            // The label is 18 characters long, its two trailing spaces included. Removing it
            // leaves the first piece of the number.
            text.remove(0, 18);
        } else if (numberLeft < 0) {
            // The first continuation line fixes the left edge, and each later one must start
            // within half a millimetre of it.
            numberLeft = line.leftMm;
        } else {
            QVERIFY(qAbs(line.leftMm - numberLeft) < 0.5);
        }
        printed += (printed.isEmpty() ? QString() : QStringLiteral(" ")) + text;
    }
    // simplified collapses the spaces added at each join, so the pieces must rejoin into the whole
    // project text.
    QCOMPARE(printed.simplified(), project);
    // The continuation starts more than 20 mm in, under the number rather than at the label's
    // margin.
    QVERIFY(numberLeft > 20);

    // Too long even for three lines: cut visibly, and said so.
    session_->type("txtPro", project.repeated(4));
    print();
    // Exactly one message, and it says the number was shortened.
    QCOMPARE(session_->services.messages.size(), 1);
    QVERIFY(session_->services.messages.first().contains(QStringLiteral("shortened")));
    bool cut = false;
    for (const PdfLine& line : ReadLines(session_->printDialog.pdfPath))
        cut = cut || (line.topMm < 20 && line.text.endsWith(QChar(0x2026)));
    QVERIFY(cut);
}

void PrintFromWindowsTest::figureFollowsTheResultShown_data()
{
    QTest::addColumn<QString>("lanes");
    QTest::addColumn<QString>("calculateWith");  // empty: "Forward" without a calculation
    QTest::addColumn<QString>("printWith");
    QTest::addColumn<std::optional<Figure>>("figure");  // none: no page to print

    // Each row sets the lane count, the configuration used to calculate, and the configuration
    // selected just before the page is asked for. The figure is the one that page must carry.
    QTest::newRow("divided, two lanes") << "2"
                                        << "optLane5"
                                        << "optLane5" << std::optional(Figure::M2);
    QTest::newRow("three lanes") << "3"
                                 << "optLane2"
                                 << "optLane2" << std::optional(Figure::Pic2);
    // Seven lanes under the divided option show no figure, and then no page is made at all.
    QTest::newRow("divided, seven lanes hides every figure") << "7"
                                                             << "optLane5"
                                                             << "optLane5" << std::optional<Figure>();
    QTest::newRow("divided, nothing calculated") << "2"
                                                 << ""
                                                 << "optLane5" << std::optional<Figure>();
    QTest::newRow("two lanes, nothing calculated") << "2"
                                                   << ""
                                                   << "optLane1" << std::optional<Figure>();
    // Selecting another configuration after the calculation clears the result, so no page remains,
    // whatever figure was shown.
    QTest::newRow("divided figure shown, then four lanes selected") << "3"
                                                                    << "optLane5"
                                                                    << "optLane3" << std::optional<Figure>();
    QTest::newRow("undivided figure shown, then divided selected") << "4"
                                                                   << "optLane3"
                                                                   << "optLane5" << std::optional<Figure>();
}

void PrintFromWindowsTest::figureFollowsTheResultShown()
{
    QFETCH(QString, lanes);
    QFETCH(QString, calculateWith);
    QFETCH(QString, printWith);
    QFETCH(std::optional<Figure>, figure);

    session_->type("txtLane", lanes);
    session_->type("txtWidth", QStringLiteral("12"));
    session_->type("txtL", QStringLiteral("2"));
    session_->type("txtVd", QStringLiteral("50"));
    session_->select("optPav1");
    session_->select("optPCB1");
    if (calculateWith.isEmpty()) {
        session_->click("Command2");
    } else {
        session_->select(qPrintable(calculateWith));
        session_->click("Command1");
        // What the calculation reported is cleared, since this test asks only for the page.
        session_->services.messages.clear();
    }
    // In most rows this is the option already selected, and it changes nothing.
    session_->select(qPrintable(printWith));

    // The page is asked of the application directly, without the dialog or a PDF.
    const std::optional<ReportPageContent> page = session_->application.reportPage();
    QCOMPARE(page.has_value(), figure.has_value());
    if (page)
        QCOMPARE(page->figure, figure);
}

void PrintFromWindowsTest::cancelPrintsNothing()
{
    calculateTwoLanes();
    // An empty choice makes the dialog answer as cancelled; it is still shown once.
    session_->printDialog.choice.reset();
    print();

    QCOMPARE(session_->printDialog.shown, 1);
    QVERIFY(!QFile::exists(session_->printDialog.pdfPath));
    QVERIFY(session_->services.messages.isEmpty());
    // Cancelling does not ask the program to end.
    QCOMPARE(session_->services.endRequests, 0);
}

void PrintFromWindowsTest::failureIsToldAndChangesNothing()
{
    calculateTwoLanes();
    // The folder does not exist, so the write fails with the system's reason, which the message
    // must carry.
    session_->printDialog.pdfPath = dir_.filePath(QStringLiteral("missing-folder/report.pdf"));
    print();

    QCOMPARE(session_->services.messages,
             QStringList(QStringLiteral("The report could not be written to %1: No such file or directory.")
                             .arg(session_->printDialog.pdfPath)));
    QCOMPARE(session_->services.endRequests, 0);
    // The result, the figure and the inputs are all left as they were.
    QCOMPARE(session_->inForm2<QLineEdit>("txtdef")->text(), QStringLiteral("33.30021"));
    QVERIFY(!session_->inForm2<QWidget>("Pic1")->isHidden());
    QCOMPARE(session_->inForm1<QLineEdit>("txtLane")->text(), QStringLiteral("2"));

    // A failed print does not stand in the way of the next one.
    session_->services.messages.clear();
    // Back to a path in the existing folder.
    session_->printDialog.pdfPath = dir_.filePath(QStringLiteral("report.pdf"));
    print();
    QVERIFY(session_->services.messages.isEmpty());
    QVERIFY(printedTexts().contains(QStringLiteral("Number of Lanes = 2")));
}

// The ways the destination can refuse the report: a device that takes no data, or a small mounted
// file system that is full or read-only.
enum class Disk
{
    WithoutSpace,  // /dev/full
    Full,
    ReadOnly,
};
Q_DECLARE_METATYPE(Disk)

void PrintFromWindowsTest::printToFileFailsWhole_data()
{
    QTest::addColumn<Disk>("disk");
    QTest::addColumn<QString>("reason");

    QTest::newRow("device without space") << Disk::WithoutSpace << "No space left on device";
    QTest::newRow("nearly full disk") << Disk::Full << "No space left on device";
    QTest::newRow("read-only disk") << Disk::ReadOnly << "Read-only file system";
}

// Qt's own PDF output would leave a truncated file and say nothing: the file
// is written whole or not at all, and the failure is told.
void PrintFromWindowsTest::printToFileFailsWhole()
{
    QFETCH(Disk, disk);
    QFETCH(QString, reason);

    // A report from before, written in place first, so the test can show that a failed print
    // leaves it unchanged.
    const QByteArray oldReport = "%PDF-1.4 the report printed before\n";
    const QString folder = dir_.filePath(QStringLiteral("disk"));
    std::optional<SmallFileSystem> smallDisk;
    if (disk == Disk::WithoutSpace) {
        session_->printDialog.pdfPath = QStringLiteral("/dev/full");
    } else {
        // Full gets the smaller of the two sizes passed here. Without a successful mount, the test
        // is skipped rather than failed.
        smallDisk.emplace(folder.toStdString(), disk == Disk::Full ? 8 : 64);
        if (!smallDisk->mounted())
            QSKIP("mounting a small file system needs root");
        session_->printDialog.pdfPath = folder + QStringLiteral("/report.pdf");
        QFile old(session_->printDialog.pdfPath);
        // The old report must be fully written before the disk is made read-only.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(oldReport) == oldReport.size());
        old.close();
        if (disk == Disk::ReadOnly)
            QVERIFY(smallDisk->makeReadOnly());
    }
    calculateTwoLanes();
    print();

    QCOMPARE(
        session_->services.messages,
        QStringList(
            QStringLiteral("The report could not be written to %1: %2.").arg(session_->printDialog.pdfPath, reason)));
    if (disk != Disk::WithoutSpace) {
        // Hidden files included, the folder holds only the report: no temporary or partial file is
        // left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("report.pdf")));
        QFile old(session_->printDialog.pdfPath);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The earlier report is unchanged, byte for byte.
        QCOMPARE(old.readAll(), oldReport);
    }
}

// The notes of the calculation behind the printed result, for the texts that
// still stand in their boxes.
void PrintFromWindowsTest::printsTheValueReadBesideATextNotReadWhole()
{
    // Under the C locale, 12,5 and 60,2 are not read whole. The printed lines show the text as
    // typed and the values read, 12 and 60, and the result equals the one for a clean 60 mph.
    session_->calculate("2", "12,5", "2", "60,2", {"optLane1", "optPav1", "optPCB1"});
    print();
    QStringList texts = printedTexts();
    QVERIFY(texts.contains(QStringLiteral("Number of Lanes = 2")));
    QVERIFY(texts.contains(QStringLiteral("Lane Width (w)= 12,5 ft (read as 12)")));
    QVERIFY(texts.contains(QStringLiteral("Barrier Offset (L2) = 2 ft")));
    QVERIFY(texts.contains(QStringLiteral("Design Speed = 60,2 Mph (read as 60)")));
    QVERIFY(texts.contains(QStringLiteral("The maximum PCB deflection = 35.89044 in")));

    // Clean texts print their lines as they are.
    session_->type("txtWidth", QStringLiteral("12"));
    session_->type("txtVd", QStringLiteral("60"));
    session_->click("Command1");
    print();
    texts = printedTexts();
    QVERIFY(texts.contains(QStringLiteral("Lane Width (w)= 12 ft")));
    QVERIFY(texts.contains(QStringLiteral("Design Speed = 60 Mph")));

    // Under German settings the decimal comma is read whole; an empty box
    // is said on its line.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The offset is left empty. With the width now read as 12.5 and the offset as 0, the result
    // differs and prints with a decimal comma.
    session_->calculate("2", "12,5", "", "60", {"optLane1", "optPav1", "optPCB1"});
    session_->services.messages.clear();
    print();
    texts = printedTexts();
    QVERIFY2(texts.contains(QStringLiteral("Lane Width (w)= 12,5 ft")), qPrintable(texts.join('|')));
    // The two spaces before ft are the empty text.
    QVERIFY2(texts.contains(QStringLiteral("Barrier Offset (L2) =  ft (read as 0)")), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(QStringLiteral("The maximum PCB deflection = 35,54833 in")));
}

void PrintFromWindowsTest::orientationChosenInTheDialogAlwaysHolds()
{
    calculateTwoLanes();
    // A chosen orientation makes the dialog accept with that orientation.
    session_->printDialog.choice = QPageLayout::Landscape;
    print();
    QVERIFY(printedLandscape());

    session_->printDialog.choice = QPageLayout::Portrait;
    print();
    // A second print in the same session must not keep the first print's landscape.
    QVERIFY(!printedLandscape());
}

void PrintFromWindowsTest::aFileGetsThePaperOfTheCommandLine_data()
{
    QTest::addColumn<QByteArray>("paperLocale");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("United States") << QByteArray("en_US.UTF-8") << "612 x 792";
    QTest::newRow("Germany") << QByteArray("de_DE.UTF-8") << "595 x 842";
}

// Where no printer dictates the paper, the paper rule of the command line's
// reports: Letter where the locale's country prints on it, A4 elsewhere.
void PrintFromWindowsTest::aFileGetsThePaperOfTheCommandLine()
{
    QFETCH(QByteArray, paperLocale);
    QFETCH(QString, pageSize);
    // Saved first. LC_ALL is unset because it would override LC_PAPER, so only the session built
    // in between sees the test's paper locale.
    const QByteArray all = qgetenv("LC_ALL");
    const QByteArray paper = qgetenv("LC_PAPER");
    qunsetenv("LC_ALL");
    qputenv("LC_PAPER", paperLocale);
    // The old session is destroyed before the new one is made, so only one pair of windows exists.
    // The test relies on the new session taking its paper from the environment as it is built.
    session_.reset();
    session_ = std::make_unique<WindowSession>();
    session_->printDialog.pdfPath = dir_.filePath(QStringLiteral("report.pdf"));
    // Restored right away, before any printing, so the print below shows the paper that was fixed
    // when the session was made.
    qputenv("LC_ALL", all);
    qputenv("LC_PAPER", paper);
    calculateTwoLanes();
    print();

    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {session_->printDialog.pdfPath});
    QVERIFY(process.waitForFinished());
    // Sizes are in points: 612 x 792 is US Letter and 595 x 842 is A4.
    QVERIFY(
        QString::fromUtf8(process.readAllStandardOutput()).contains(QStringLiteral("Page size:       ") + pageSize));
}

void PrintFromWindowsTest::designSheetFollowsWhereTheDialogAsks_data()
{
    QTest::addColumn<bool>("designSheet");
    QTest::addColumn<std::optional<double>>("clearSpace");
    QTest::addColumn<QString>("clearSpaceLines");
    // Without a sheet, a clear space given to the dialog is printed nowhere.
    QTest::newRow("no sheet") << false << std::optional<double>(40) << QString();
    QTest::newRow("sheet, no space") << true << std::optional<double>() << QString();
    // 2 lanes of 12 ft, L = 2 ft, 50 mph, asphalt: 33.30021 in.
    QTest::newRow("sheet and space") << true << std::optional<double>(33.25)
                                     << QStringLiteral("CLEAR SPACE BEHIND THE BARRIER\nClear space = 33,25 in\n"
                                                       "Does not fit: 0,05021286 in short\n");
}

void PrintFromWindowsTest::designSheetFollowsWhereTheDialogAsks()
{
    QFETCH(bool, designSheet);
    QFETCH(std::optional<double>, clearSpace);
    QFETCH(QString, clearSpaceLines);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    calculateTwoLanes();
    session_->type("txtPro", QStringLiteral("WZ-7"));
    // A plain print comes first, with the dialog's defaults, so the first page can be compared
    // against it.
    print();
    const QStringList plain = printedTexts();
    session_->printDialog.designSheet = designSheet;
    session_->printDialog.clearSpace = clearSpace;
    print();
    QVERIFY(session_->services.messages.isEmpty());

    const QString pdf = session_->printDialog.pdfPath;
    const auto output = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished() || process.exitCode() != 0)
            qFatal("%s failed", qPrintable(program));
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    // The first line after Pages: holds the page count: 2 with the sheet, 1 without.
    const QString pages = output(QStringLiteral("pdfinfo"), {pdf}).section(QStringLiteral("Pages:"), 1).trimmed();
    QCOMPARE(pages.section(QLatin1Char('\n'), 0, 0).trimmed(), designSheet ? QStringLiteral("2") : QStringLiteral("1"));
    // The report's page is the same with or without the sheet.
    QCOMPARE(printedTexts().mid(0, plain.size()), plain);
    if (!designSheet)
        return;
    // pdftotext with -raw reads only page 2, in content order, to standard output.
    const QString sheet = output(QStringLiteral("pdftotext"), {"-raw", "-f", "2", "-l", "2", pdf, "-"});
    // The program names itself as its --version does, and the day the clock gave.
    QVERIFY2(sheet.startsWith(QStringLiteral("DESIGN SHEET\nProject Number : WZ-7\nMaximum deflection = 33,30021 in\n"
                                             "Printed by PCB Deflection Calculator %1 on 2026-03-14\n")
                                  .arg(QCoreApplication::applicationVersion())),
             qPrintable(sheet));
    // The sheet also prints the result at its single-precision value, with more digits than the
    // report's five.
    QVERIFY2(sheet.contains(QStringLiteral("Result rounded to single precision = 33.30021286010742 in\n")),
             qPrintable(sheet));
    // The clear-space section appears exactly when a clear space was given.
    QCOMPARE(sheet.contains(QStringLiteral("CLEAR SPACE")), clearSpace.has_value());
    // For rows without a clear space, the expected lines are empty and always match.
    QVERIFY2(sheet.contains(clearSpaceLines), qPrintable(sheet));
    QVERIFY(sheet.contains(QStringLiteral("Against design speed, D = 20 ft")));
}

// The sheet is made from the calculation kept with the result shown: it reads
// as one made from a fresh calculation of the inputs, not of an earlier site.
void PrintFromWindowsTest::designSheetIsTheOneOfTheResultShown()
{
    calculateTwoLanes();
    // The speed is changed and calculated again, so the result shown is not the first one.
    session_->type("txtVd", QStringLiteral("60,5"));
    session_->click("Command1");
    session_->services.messages.clear();
    // The project number changes after the calculation and must still reach the sheet.
    session_->type("txtPro", QStringLiteral("WZ-9"));
    session_->printDialog.designSheet = true;
    session_->printDialog.clearSpace = 40.0;
    print();
    QVERIFY(session_->services.messages.isEmpty());

    // The inputs as they now stand in the input window are calculated afresh and built into a
    // report the same way, apart from any window.
    const CalculationInputs inputs = session_->form1.inputs();
    const CalculationFindings findings = FindMaximumDeflection(inputs);
    ReportDocument fresh = SingleReport(ReportPageOf(inputs, findings, "WZ-9", "."));
    fresh.designSheet =
        BuildDesignSheet(inputs, findings, 40.0, QStringLiteral("WZ-9"), SessionDate(), QStringLiteral("."));
    const QString freshPath = dir_.filePath(QStringLiteral("fresh.pdf"));
    // Written on the default paper in portrait, to give a page 2 to compare against.
    ReportPdfFile file(freshPath, fresh.title, ReportPdfLayout(DefaultPaper(), QPageLayout::Portrait));
    file.addDocument(fresh);
    QCOMPARE(file.finish().status, PrintResult::Status::Printed);

    const auto sheet = [](const QString& pdf) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {"-raw", "-f", "2", "-l", "2", pdf, "-"});
        if (!process.waitForFinished() || process.exitCode() != 0)
            qFatal("pdftotext failed on %s", qPrintable(pdf));
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString printed = sheet(session_->printDialog.pdfPath);
    QVERIFY2(printed.startsWith(QStringLiteral("DESIGN SHEET\nProject Number : WZ-9\n")), qPrintable(printed));
    // Page 2 of the print equals page 2 of the fresh report, text for text.
    QCOMPARE(printed, sheet(freshPath));
}

// A clear space typed for one site is not offered for the next: each new
// result, and each change of the inputs that clears one, makes the dialog
// forget it.
void PrintFromWindowsTest::theClearSpaceBelongsToItsResult()
{
    FakePrintDialog& dialog = session_->printDialog;
    calculateTwoLanes();
    // The number of times the dialog has dropped its clear space, counted after the first result.
    const int afterFirst = dialog.forgotten;
    QVERIFY(afterFirst > 0);
    print();
    // Printing alone does not make the dialog forget.
    QCOMPARE(dialog.forgotten, afterFirst);
    // Calculate again, the inputs untouched: a new result all the same.
    session_->click("Command1");
    // A second result from the same inputs adds exactly one.
    QCOMPARE(dialog.forgotten, afterFirst + 1);
    session_->type("txtVd", QStringLiteral("55"));
    // A typed change that clears the result makes the dialog forget at least once more.
    QVERIFY(dialog.forgotten > afterFirst + 1);
}

WINDOW_TEST_MAIN(PrintFromWindowsTest)
#include "PrintFromWindowsTest.moc"
