#include "tests/support/WindowTestMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QTemporaryDir>

#include <algorithm>

// What the process preparation tells the desktop: the program's names and its
// icon, from the icon theme where it is installed, else built in.
class DesktopProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void namesTheProgramForTheDesktop();
    void iconIsBuiltInWhereNoThemeHasIt();
    void iconComesFromTheThemeWhereInstalled();

private:
    // A hicolor theme in a folder of its own, holding the program's icon or not.
    static void useTheme(const QTemporaryDir& folder, bool withIcon);
};

void DesktopProcessTest::useTheme(const QTemporaryDir& folder, bool withIcon)
{
    QDir theme(folder.path() + QStringLiteral("/hicolor"));
    QVERIFY(theme.mkpath(QStringLiteral("48x48/apps")));
    QFile index(theme.filePath(QStringLiteral("index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\nType=Fixed\n");
    index.close();
    const QString icon = theme.filePath(QStringLiteral("48x48/apps/" PCB_APPLICATION_ID ".png"));
    if (withIcon)
        QVERIFY(QFile::copy(QStringLiteral(":/icon/48.png"), icon));
    QIcon::setThemeSearchPaths({folder.path()});
    QIcon::setThemeName(QStringLiteral("hicolor"));
}

void DesktopProcessTest::namesTheProgramForTheDesktop()
{
    QCOMPARE(QGuiApplication::applicationName(), QStringLiteral("PCB Deflection Calculator"));
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral(PCB_APPLICATION_ID));
    // Given once the first window has been drawn; none is here, so a second after start.
    QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
}

void DesktopProcessTest::iconIsBuiltInWhereNoThemeHasIt()
{
    QTemporaryDir folder;
    useTheme(folder, false);
    const QIcon icon = DesktopProcess::windowIcon();
    QVERIFY(icon.name().isEmpty());
    QList<int> sizes;
    for (const QSize& size : icon.availableSizes())
        sizes << size.width();
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));
}

void DesktopProcessTest::iconComesFromTheThemeWhereInstalled()
{
    QTemporaryDir folder;
    useTheme(folder, true);
    QCOMPARE(DesktopProcess::windowIcon().name(), QStringLiteral(PCB_APPLICATION_ID));
}

WINDOW_TEST_MAIN(DesktopProcessTest)
#include "DesktopProcessTest.moc"
