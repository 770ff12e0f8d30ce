#include "report/DefaultPaper.h"

#include <QTest>

// The paper of the locale the environment names, on both sides of the line;
// those the page once printed on A4 among them.
class DefaultPaperTest : public QObject
{
    Q_OBJECT

private slots:
    void paperOfTheLocale_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        for (const char* letter : {"en_US", "en_CA", "es_MX", "es_PA", "es_SV", "en_BZ", "es_NI", "en_PH"})
            QTest::newRow(letter) << QByteArray(letter) << QPageSize::Letter;
        for (const char* a4 : {"de_DE", "fr_FR", "en_GB", "pt_BR", "en_AU", "ja_JP", "C"})
            QTest::newRow(a4) << QByteArray(a4) << QPageSize::A4;
    }
    void paperOfTheLocale()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QPageSize::PageSizeId, paper);
        qputenv("LC_ALL", locale);
        QCOMPARE(DefaultPaper(), paper);
    }
};

QTEST_APPLESS_MAIN(DefaultPaperTest)
#include "DefaultPaperTest.moc"
