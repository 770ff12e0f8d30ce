#include "tests/support/FakeServices.h"
#include "tests/support/WindowTestMain.h"

#include "services/PrintService.h"
#include "ui/common/JobWatch.h"

#include <QTest>

#include <deque>

namespace
{

using Answer = PrintService::Answer;
using Script = std::deque<std::optional<Answer>>;

// Answers each look at the job from a script, nothing once it runs out, and
// notes which looks were the last.
class ScriptedService : public PrintService
{
public:
    void stateLayout(QPrinter&) override { }
    Answer beforeJob(const QString&) override { return {}; }
    Answer afterJob(const QString&, const QString&) override { return {}; }
    std::optional<Answer> watchJob(const QString& printer, bool lastLook) override
    {
        printers << printer;
        lastLooks << lastLook;
        if (script.empty())
            return std::nullopt;
        const std::optional<Answer> next = script.front();
        script.pop_front();
        return next;
    }

    Script script;
    QStringList printers;
    QList<bool> lastLooks;
};

}  // namespace

Q_DECLARE_METATYPE(Script)

// The watch after a print: silent while the job goes on and once printed,
// a message where it stops or is held, and a last look at the end.
class JobWatchTest : public QObject
{
    Q_OBJECT

private slots:
    void tellsOnlyWhatStopsTheJob_data()
    {
        QTest::addColumn<Script>("script");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("lookedLast");
        const std::optional<Answer> waiting;
        QTest::newRow("printed") << Script{waiting, Answer{}} << QStringList() << false;
        QTest::newRow("held") << Script{waiting, Answer{Answer::Kind::Held, "paused"}}
                              << QStringList("The report is held in the print queue: paused.") << false;
        QTest::newRow("stopped") << Script{Answer{Answer::Kind::Refused, "jammed"}}
                                 << QStringList("The report could not be printed: jammed.") << false;
        QTest::newRow("no news to the end") << Script{} << QStringList() << true;
    }

    void tellsOnlyWhatStopsTheJob()
    {
        QFETCH(Script, script);
        QFETCH(QStringList, messages);
        QFETCH(bool, lookedLast);
        ScriptedService service;
        service.script = script;
        FakeServices services;
        JobWatch watch(service, services, std::chrono::milliseconds(200), std::chrono::milliseconds(10));
        watch.start(QStringLiteral("Office"));
        QVERIFY(services.messages.isEmpty());
        QTRY_VERIFY(!watch.watching());
        QCOMPARE(services.messages, messages);
        QCOMPARE(service.printers.count(QStringLiteral("Office")), service.printers.size());
        // Only the look that ends the watch at its end is the last.
        QCOMPARE(service.lastLooks.count(true), lookedLast ? 1 : 0);
        QCOMPARE(service.lastLooks.last(), lookedLast);
    }
};

WINDOW_TEST_MAIN(JobWatchTest)
#include "JobWatchTest.moc"
