#include "tests/support/WindowSession.h"
#include "tests/support/WindowTestMain.h"

#include "ui/common/CupsPrintService.h"

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <memory>

// "Print" to a system printer through a real print service: a CUPS scheduler
// with a CUPS-PDF queue "PDF" on US Letter, which scripts/test-print-service
// starts for this test (CUPS_SERVER names it, PRINT_TEST_OUTPUT the queue's
// output folder).
class PrintServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printsOnePageOnTheQueuesPaper();
    void refusedJobsNameThePrinter();
    void pausedQueueHoldsTheJob();
    void jobThatNeverArrivedIsTold();
    void unknownPrinterIsTold();

private:
    void print();
    QStringList outputFiles() const;
    bool printedOnePage() const;
    static QString run(const QString& program, const QStringList& arguments);

    QDir output_;
    CupsPrintService cups_;
    std::unique_ptr<WindowSession> session_;
};

QString PrintServiceTest::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

void PrintServiceTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || qEnvironmentVariableIsEmpty("PRINT_TEST_OUTPUT"))
        QSKIP("run through scripts/test-print-service, which starts the print service");
    output_.setPath(qEnvironmentVariable("PRINT_TEST_OUTPUT"));
}

void PrintServiceTest::init()
{
    session_ = std::make_unique<WindowSession>(&cups_);
    session_->printDialog.printerName = QStringLiteral("PDF");
    QVERIFY(QTest::qWaitForWindowExposed(&session_->form1));
    session_->type("txtPro", QStringLiteral("P-17"));
    session_->calculate("2", "12", "2", "60", {"optLane1", "optPav1", "optPCB1"});
}

void PrintServiceTest::cleanup()
{
    const QStringList unexpected = session_->unexpectedModals;
    session_.reset();
    run(QStringLiteral("cupsaccept"), {"PDF"});
    run(QStringLiteral("cupsenable"), {"PDF"});
    run(QStringLiteral("cancel"), {"-a", "PDF"});
    for (const QString& file : outputFiles())
        output_.remove(file);
    QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("unexpected modal windows: ") + unexpected.join(", ")));
}

void PrintServiceTest::print()
{
    auto* printButton = session_->inForm2<QPushButton>("cmdPrinter");
    QVERIFY(printButton);
    QTest::mouseClick(printButton, Qt::LeftButton);
}

QStringList PrintServiceTest::outputFiles() const
{
    return output_.entryList(QDir::Files);
}

// The queue is empty and its file complete: CUPS-PDF creates the file before
// it writes it.
bool PrintServiceTest::printedOnePage() const
{
    return run(QStringLiteral("lpstat"), {"-o", "PDF"}).isEmpty() && outputFiles().size() == 1;
}

// The job is named after the project, and CUPS-PDF names its file after the job.
void PrintServiceTest::printsOnePageOnTheQueuesPaper()
{
    print();
    QCOMPARE(session_->services.messages, QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(printedOnePage(), 60000);
    const QString file = outputFiles().first();
    QVERIFY2(file.startsWith(QStringLiteral("PCB_deflection_report")), qPrintable(file));
    const QString info = run(QStringLiteral("pdfinfo"), {output_.filePath(file)});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+612 x 792 pts"))), qPrintable(info));
}

void PrintServiceTest::refusedJobsNameThePrinter()
{
    run(QStringLiteral("cupsreject"), {"-r", "closed for maintenance", "PDF"});
    print();
    QCOMPARE(session_->services.messages,
             QStringList(QStringLiteral(
                 "The report could not be printed: the printer PDF is not accepting jobs (closed for maintenance).")));
    QCOMPARE(run(QStringLiteral("lpstat"), {"-o", "PDF"}), QString());
}

// A paused queue takes the job and keeps it; resumed, it prints it.
void PrintServiceTest::pausedQueueHoldsTheJob()
{
    run(QStringLiteral("cupsdisable"), {"PDF"});
    print();
    QCOMPARE(session_->services.messages,
             QStringList(QStringLiteral(
                 "The report is held in the print queue: the printer PDF is paused and prints it once resumed.")));
    QVERIFY(run(QStringLiteral("lpstat"), {"-o", "PDF"}).startsWith(QStringLiteral("PDF-")));
    QVERIFY(outputFiles().isEmpty());

    run(QStringLiteral("cupsenable"), {"PDF"});
    QTRY_VERIFY_WITH_TIMEOUT(printedOnePage(), 60000);
}

// Asked after a print, the service finds no job of that name: not taken.
void PrintServiceTest::jobThatNeverArrivedIsTold()
{
    QCOMPARE(cups_.beforeJob(QStringLiteral("PDF")), PrintService::Answer{});
    QCOMPARE(cups_.afterJob(QStringLiteral("PDF"), QStringLiteral("PCB deflection report \u2013 P-17")),
             (PrintService::Answer{PrintService::Answer::Kind::Refused,
                                   QStringLiteral("the print service did not take the job for the printer PDF")}));
}

void PrintServiceTest::unknownPrinterIsTold()
{
    const PrintService::Answer answer = cups_.beforeJob(QStringLiteral("Gone"));
    QCOMPARE(answer.kind, PrintService::Answer::Kind::Refused);
    QVERIFY2(answer.reason.startsWith(QStringLiteral("the print service gave no word of the printer Gone (")),
             qPrintable(answer.reason));
}

WINDOW_TEST_MAIN(PrintServiceTest)
#include "PrintServiceTest.moc"
