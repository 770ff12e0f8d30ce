#include "ui/app/AfterFirstFrame.h"
#include "tests/support/WindowTestMain.h"

#include <QWidget>

#include <chrono>

namespace
{

// A window that counts how often it has been painted.
class CountedWindow : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

// What the first window can be drawn without waits for that drawing, and comes
// all the same where no window is ever drawn.
class AfterFirstFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void runsOnceTheFirstWindowHasBeenPainted();
    void runsAfterTheFallbackWhereNothingIsDrawn();
    void runsOnlyOnce();
};

void AfterFirstFrameTest::runsOnceTheFirstWindowHasBeenPainted()
{
    CountedWindow window;
    int runs = 0;
    int paintsBeforeRun = -1;
    AfterFirstFrame after(
        std::chrono::hours(1),
        [&] {
            paintsBeforeRun = window.paints;
            ++runs;
        },
        nullptr);
    QTest::qWait(20);
    QCOMPARE(runs, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(runs, 1);
    QCOMPARE(paintsBeforeRun, 1);
}

void AfterFirstFrameTest::runsAfterTheFallbackWhereNothingIsDrawn()
{
    int runs = 0;
    AfterFirstFrame after(
        std::chrono::milliseconds(10), [&] { ++runs; }, nullptr);
    QTRY_COMPARE(runs, 1);
}

void AfterFirstFrameTest::runsOnlyOnce()
{
    int runs = 0;
    AfterFirstFrame after(
        std::chrono::milliseconds(50), [&] { ++runs; }, nullptr);
    CountedWindow first;
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    CountedWindow second;
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QTest::qWait(100);  // past the fallback
    QCOMPARE(runs, 1);
}

WINDOW_TEST_MAIN(AfterFirstFrameTest)
#include "AfterFirstFrameTest.moc"
