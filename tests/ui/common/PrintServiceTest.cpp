#include "tests/support/WindowSession.h"
#include "tests/support/WindowTestMain.h"

#include "ui/common/CupsPrintService.h"

#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <cups/cups.h>

#include <algorithm>
#include <memory>

// "Print" to a system printer through a real print service: a CUPS scheduler
// with CUPS-PDF queues "PDF" on US Letter and "Sideways" on A4, which turns
// jobs to landscape unless they say otherwise, and "Silent", whose device
// never answers, which scripts/test-print-service starts for this test (CUPS_SERVER names it, PRINT_TEST_OUTPUT the
// queues' output folder).
class PrintServiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void printsOnePageOnTheQueuesPaper();
    void jobStatesItsOrientationAndPaper_data();
    void jobStatesItsOrientationAndPaper();
    void refusedJobsNameThePrinter();
    void pausedQueueHoldsTheJob();
    void printerThatDoesNotAnswerIsToldAfterTheWatch();
    void jobThatNeverArrivedIsTold();
    void unknownPrinterIsTold();

private:
    void print();
    QStringList outputFiles() const;
    bool printedOnePage(const QString& printer = QStringLiteral("PDF")) const;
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
    for (const char* printer : {"PDF", "Sideways", "Silent"}) {
        run(QStringLiteral("cupsaccept"), {printer});
        run(QStringLiteral("cupsenable"), {printer});
        run(QStringLiteral("cancel"), {"-a", printer});
    }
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
bool PrintServiceTest::printedOnePage(const QString& printer) const
{
    return run(QStringLiteral("lpstat"), {"-o", printer}).isEmpty() && outputFiles().size() == 1;
}

namespace
{

struct JobLayout
{
    int orientation = 0;  // orientation-requested, 0 where the job has none
    QString media;
};

// The orientation and paper the print service keeps of the newest job.
JobLayout NewestJobLayout(const QString& printer)
{
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < count; ++i)
        newest = std::max(newest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", newest);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    JobLayout layout;
    if (ipp_attribute_t* orientation = ippFindAttribute(response, "orientation-requested", IPP_TAG_ENUM))
        layout.orientation = ippGetInteger(orientation, 0);
    if (ipp_attribute_t* media = ippFindAttribute(response, "media", IPP_TAG_ZERO))
        layout.media = QString::fromUtf8(ippGetString(media, 0, nullptr));
    ippDelete(response);
    return layout;
}

}  // namespace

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

void PrintServiceTest::jobStatesItsOrientationAndPaper_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("pageSize");
    QTest::newRow("portrait on a queue that turns jobs")
        << "Sideways" << QPageLayout::Portrait << int(IPP_ORIENT_PORTRAIT) << "A4"
        << "595 x 842";
    QTest::newRow("landscape on a portrait queue")
        << "PDF" << QPageLayout::Landscape << int(IPP_ORIENT_LANDSCAPE) << "Letter"
        << "612 x 792";
}

// The job says which way up and on which paper, so a queue's defaults cannot
// turn the page: portrait comes out upright, its first line across the top;
// landscape is turned onto the paper with its first line down the left edge.
// (CUPS-PDF's files keep the words' places, not their text.)
void PrintServiceTest::jobStatesItsOrientationAndPaper()
{
    QFETCH(QString, printer);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(int, attribute);
    QFETCH(QString, media);
    QFETCH(QString, pageSize);
    session_->printDialog.printerName = printer;
    session_->printDialog.choice = orientation;
    print();
    QCOMPARE(session_->services.messages, QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(printedOnePage(printer), 60000);
    const JobLayout job = NewestJobLayout(printer);
    QCOMPARE(job.orientation, attribute);
    QCOMPARE(job.media, media);

    const QString file = output_.filePath(outputFiles().first());
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + pageSize)), qPrintable(info));
    const QString boxes = run(QStringLiteral("pdftotext"), {"-bbox", file, "-"});
    const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">)re"));
    QList<QRectF> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(boxes))
        words << QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    QVERIFY(words.size() > 20);
    const QStringList size = pageSize.split(QStringLiteral(" x "));
    const double width = size[0].toDouble();
    const double height = size[1].toDouble();
    // The first line: the words nearest the edge that is the report's top.
    const bool portrait = orientation == QPageLayout::Portrait;
    const auto edge = [portrait](const QRectF& box) { return portrait ? box.top() : box.left(); };
    double first = portrait ? height : width;
    for (const QRectF& box : words)
        first = std::min(first, edge(box));
    const auto inFirstLine =
        std::count_if(words.begin(), words.end(), [&](const QRectF& box) { return edge(box) < first + 0.5; });
    QVERIFY2(first < (portrait ? height : width) / 8, qPrintable(QString::number(first)));
    QVERIFY2(inFirstLine >= 3, qPrintable(QString::number(inFirstLine)));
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

// A paused queue takes the job and keeps it, and the message gives the
// queue's reason; resumed, it prints it.
void PrintServiceTest::pausedQueueHoldsTheJob()
{
    run(QStringLiteral("cupsdisable"), {"-r", "out of paper", "PDF"});
    print();
    QCOMPARE(session_->services.messages,
             QStringList(QStringLiteral("The report is held in the print queue: the printer PDF is paused (out of "
                                        "paper) and prints it once resumed.")));
    QVERIFY(run(QStringLiteral("lpstat"), {"-o", "PDF"}).startsWith(QStringLiteral("PDF-")));
    QVERIFY(outputFiles().isEmpty());

    run(QStringLiteral("cupsenable"), {"PDF"});
    QTRY_VERIFY_WITH_TIMEOUT(printedOnePage(), 60000);
}

// A queue whose device never answers takes the job and says nothing at
// first; the watch after the print tells, with the printer's own reason,
// while the windows go on.
void PrintServiceTest::printerThatDoesNotAnswerIsToldAfterTheWatch()
{
    session_->printDialog.printerName = QStringLiteral("Silent");
    print();
    QCOMPARE(session_->services.messages, QStringList());
    QTRY_COMPARE_WITH_TIMEOUT(
        session_->services.messages,
        QStringList(QStringLiteral("The report is held in the print queue: the printer Silent has "
                                   "not printed it yet (The printer may not exist or is "
                                   "unavailable at this time.).")),
        20000);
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
