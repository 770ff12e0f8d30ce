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

    // The page lays the report out on the sizes of the core's table, the
    // desktop and the command line print on Qt's papers: the same.
    void papersAreQtsOwn()
    {
        for (const PaperSize& paper : Papers) {
            const QSizeF size = QPageSize(PageSizeOf(paper)).size(QPageSize::Millimeter);
            QVERIFY2(qAbs(size.width() - paper.width) < 0.05 && qAbs(size.height() - paper.height) < 0.05,
                     paper.name.data());
        }
    }
};

QTEST_APPLESS_MAIN(DefaultPaperTest)
#include "DefaultPaperTest.moc"
