/*
 * Starts the built desktop program as a child process and checks its exit status and exact output
 * for command-line answers, refused arguments and platforms that cannot start. Each test slot
 * takes its cases from the matching _data slot. run() strips every display and platform variable
 * from the inherited environment before adding the case's own, so results do not depend on the
 * session the tests run in. Standard error is compared exactly, or as an anchored pattern where
 * the installed plugins vary.
 */
#include <QDir>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

// Environment variables a run sets: name and value.
using Variables = QList<QPair<QString, QString>>;

// The desktop program's main as a user starts it: what it answers without
// windows, and what it says when no platform can open them: no display to
// open them on, or no toolkit plugin for the platform.
class DesktopProgramTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each of these with the rows of the slot named with _data after it, fetching
    // columns by the names they were added under.
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void refusesWhatItDoesNotKnow_data();
    void refusesWhatItDoesNotKnow();
    void saysWhichDisplayCannotBeOpened_data();
    void saysWhichDisplayCannotBeOpened();
    void saysWhichPlatformCannotStart_data();
    void saysWhichPlatformCannotStart();

private:
    // status stays -1 when the program did not finish or did not exit normally; every test
    // compares it with 0 or 1, so such a run fails.
    struct Finished
    {
        int status = -1;
        QString out;
        QString err;
    };

    // Runs the program without any display, then with the variables given
    // (an empty value sets the variable empty).
    static Finished run(const QStringList& arguments, const Variables& variables = {});
};

DesktopProgramTest::Finished DesktopProgramTest::run(const QStringList& arguments, const Variables& variables)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing these makes each case start from no display and no chosen platform, whatever
    // session runs the tests; XDG_SESSION_TYPE goes too since some cases set it to steer the
    // platform choice.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QLatin1String(name));
    // Added after the removals so a case can put a variable back; an empty value stays set, which
    // is how the empty DISPLAY case differs from the unset one.
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PCB_DESKTOP), arguments);
    Finished finished;
    // After 30 seconds or on a crash the run is returned with status -1 and no output.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return finished;
    finished.status = process.exitCode();
    finished.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    finished.err = QString::fromLocal8Bit(process.readAllStandardError());
    return finished;
}

void DesktopProgramTest::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begins");
    QTest::addColumn<QString>("holds");
    // PCB_VERSION is pasted into the literal at compile time, so the expected line follows the
    // build's version.
    const QString version = QStringLiteral("PCB Deflection Calculator " PCB_VERSION "\n");
    QTest::newRow("--version") << QStringList{"--version"} << version << version;
    QTest::newRow("-v") << QStringList{"-v"} << version << version;
    // For the help rows, holds is an option the text must list besides its Usage: beginning; only
    // --help-all is expected to show the toolkit's --platform.
    QTest::newRow("--help") << QStringList{"--help"} << "Usage: "
                            << "-v, --version";
    QTest::newRow("-h") << QStringList{"-h"} << "Usage: "
                        << "--help-all";
    QTest::newRow("--help-all, with the toolkit's options") << QStringList{"--help-all"} << "Usage: "
                                                            << "--platform";
    // The toolkit option and its value come first and must not stop --version from answering, with
    // no display set.
    QTest::newRow("after a toolkit option") << QStringList{"-platform", "xcb", "--version"} << version << version;
}

void DesktopProgramTest::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, begins);
    QFETCH(QString, holds);
    const Finished finished = run(arguments);
    QCOMPARE(finished.status, 0);
    QVERIFY2(finished.out.startsWith(begins), qPrintable(finished.out));
    QVERIFY2(finished.out.contains(holds), qPrintable(finished.out));
    QCOMPARE(finished.err, QString());
}

void DesktopProgramTest::refusesWhatItDoesNotKnow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "PCB Deflection Calculator: Unknown option 'bogus'.\n";
    QTest::newRow("an argument") << QStringList{"road.csv"}
                                 << "PCB Deflection Calculator: Unexpected argument 'road.csv'.\n";
}

void DesktopProgramTest::refusesWhatItDoesNotKnow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The offscreen platform needs no display, so the refusal must come from the command line
    // itself.
    const Finished finished = run(arguments, {{"QT_QPA_PLATFORM", "offscreen"}});
    QCOMPARE(finished.status, 1);
    QCOMPARE(finished.err, message);
    QCOMPARE(finished.out, QString());
}

void DesktopProgramTest::saysWhichDisplayCannotBeOpened_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("message");
    const QString needsOne = QStringLiteral(": the calculator is a desktop program and needs one.\n");
    // No X server listens on display 987 here.
    const QString missing = "pcb-deflection: cannot open the display \":987\"" + needsOne;
    QTest::newRow("a display that does not exist") << QStringList{} << Variables{{"DISPLAY", ":987"}} << missing;
    QTest::newRow("an empty DISPLAY") << QStringList{} << Variables{{"DISPLAY", ""}}
                                      << "pcb-deflection: no display (DISPLAY is empty)" + needsOne;
    QTest::newRow("no DISPLAY") << QStringList{} << Variables{}
                                << "pcb-deflection: no display (DISPLAY is not set)" + needsOne;
    // A -display argument is expected to win over an empty DISPLAY, giving the same message as the
    // missing display.
    QTest::newRow("-display over DISPLAY") << QStringList{"-display", ":987"} << Variables{{"DISPLAY", ""}} << missing;
    QTest::newRow("X11 chosen by name") << QStringList{} << Variables{{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":987"}}
                                        << missing;
    // Likewise -platform overrides QT_QPA_PLATFORM, so xcb is tried though offscreen is set.
    QTest::newRow("X11 chosen by -platform")
        << QStringList{"-platform", "xcb"} << Variables{{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":987"}}
        << missing;
    QTest::newRow("an X11 session") << QStringList{} << Variables{{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":987"}}
                                    << missing;
    // A tty session with a host-qualified DISPLAY still has its display tried and named in full.
    QTest::newRow("a stale display of an ssh session")
        << QStringList{} << Variables{{"XDG_SESSION_TYPE", "tty"}, {"DISPLAY", "localhost:987.0"}}
        << "pcb-deflection: cannot open the display \"localhost:987.0\"" + needsOne;
}

void DesktopProgramTest::saysWhichDisplayCannotBeOpened()
{
#ifndef Q_OS_LINUX
    QSKIP("The display is tried where X11 is the platform");
#endif
    QFETCH(QStringList, arguments);
    QFETCH(Variables, variables);
    QFETCH(QString, message);
    const Finished finished = run(arguments, variables);
    QCOMPARE(finished.status, 1);
    QCOMPARE(finished.err, message);
    QCOMPARE(finished.out, QString());
}

void DesktopProgramTest::saysWhichPlatformCannotStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("pattern");  // the whole of standard error
    const QString needsDisplay = QRegularExpression::escape(": the calculator is a desktop program and needs one.\n");
    const QString needsPlugin = QRegularExpression::escape(": the calculator cannot open its windows without it.\n");
    // The installed plugins differ between machines, so the list is matched as any run of
    // lowercase letters, digits, commas, spaces and hyphens that holds xcb.
    const QString noSuchPlatform =
        QRegularExpression::escape("no platform plugin \"pcb-no-such-platform\" (installed: ") +
        "[a-z0-9, -]*xcb[a-z0-9, -]*\\)";
    const QString noX11 = QRegularExpression::escape("cannot open the display \":987\"");
    // Where the toolkit's Wayland plugin is installed, the compositor is tried;
    // where it is not, the plugin is missed first.
    const bool hasWayland = !QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"))
                                 .entryList({QStringLiteral("libqwayland-*.so")})
                                 .isEmpty();
    // A socket under a folder that does not exist, so no compositor can answer.
    const QString socket = QStringLiteral("/nonexistent/pcb-deflection-test/wayland-9");
    const QString noWayland = hasWayland
                                  ? QRegularExpression::escape("cannot open the Wayland display \"" + socket + "\"")
                                  : QRegularExpression::escape("no platform plugin \"wayland\" (Debian: qt6-wayland)");
    const QString waylandEnding = hasWayland ? needsDisplay : needsPlugin;

    QTest::newRow("Wayland without its compositor")
        << QStringList{} << Variables{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", socket}}
        << "pcb-deflection: " + noWayland + waylandEnding;
    // A Wayland session tries Wayland and then X11; both failures are expected in one line, joined
    // by a semicolon.
    QTest::newRow("a Wayland session, neither display answering")
        << QStringList{} << Variables{{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", socket}, {"DISPLAY", ":987"}}
        << "pcb-deflection: " + noWayland + "; " + noX11 + needsDisplay;
    QTest::newRow("a platform that is not installed")
        << QStringList{} << Variables{{"QT_QPA_PLATFORM", "pcb-no-such-platform"}}
        << "pcb-deflection: " + noSuchPlatform + needsPlugin;
    // Options after the colon are dropped, so the message names only the platform.
    QTest::newRow("one named by -platform")
        << QStringList{"-platform", "pcb-no-such-platform:option=1"} << Variables{{"QT_QPA_PLATFORM", "offscreen"}}
        << "pcb-deflection: " + noSuchPlatform + needsPlugin;
    QTest::newRow("a list, each tried in turn")
        << QStringList{} << Variables{{"QT_QPA_PLATFORM", "pcb-no-such-platform;xcb"}, {"DISPLAY", ":987"}}
        << "pcb-deflection: " + noSuchPlatform + "; " + noX11 + needsDisplay;
    // The program goes on to read its command line, which it refuses; the
    // toolkit notes the platform it passed over.
    QTest::newRow("a list whose second one starts")
        << QStringList{"--bogus"} << Variables{{"QT_QPA_PLATFORM", "pcb-no-such-platform;offscreen"}}
        << "(qt\\.qpa\\.plugin: [^\\n]*\\n)?" +
               QRegularExpression::escape("PCB Deflection Calculator: Unknown option 'bogus'.\n");
}

void DesktopProgramTest::saysWhichPlatformCannotStart()
{
#ifndef Q_OS_LINUX
    QSKIP("The platforms are tried on Linux");
#endif
    QFETCH(QStringList, arguments);
    QFETCH(Variables, variables);
    QFETCH(QString, pattern);
    const Finished finished = run(arguments, variables);
    QCOMPARE(finished.status, 1);
    // anchoredPattern makes the pattern cover the whole of standard error, so any extra line fails
    // the case.
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(finished.err).hasMatch(),
             qPrintable(finished.err));
    QCOMPARE(finished.out, QString());
}

// Without a GUI application: the test itself opens no windows, it only starts the program.
QTEST_GUILESS_MAIN(DesktopProgramTest)
#include "DesktopProgramTest.moc"
