/*
 * Checks that ReportFigure picks the figure a report shows from the highway configuration and the
 * figure already shown, and that FigureSize agrees with each bitmap's real pixel size. The data
 * rows cover every configuration: undivided ones always get their own Pic figure whatever is
 * shown, None never gets one, and MultilaneDivided keeps a shown M figure but drops anything else.
 */
#include "printout/ReportFigure.h"
#include "assets/FigureResource.h"
#include "printout/FigureSizes.h"

#include <QImage>
#include <QTest>

// These declarations let QTest data columns and QFETCH carry the enum and the optional figure.
Q_DECLARE_METATYPE(Configuration)
Q_DECLARE_METATYPE(std::optional<Figure>)

class ReportFigureTest : public QObject
{
    Q_OBJECT

private slots:
    void choosesFigure_data()
    {
        QTest::addColumn<Configuration>("configuration");
        QTest::addColumn<std::optional<Figure>>("shown");
        QTest::addColumn<std::optional<Figure>>("expected");

        // An empty optional stands for nothing being shown, and in the expected column for no
        // figure at all.
        const std::optional<Figure> none;
        const std::optional<Figure> m3 = Figure::M3;
        // With no configuration the result is empty even though M3 is shown.
        QTest::newRow("no configuration, M3 shown") << Configuration::None << m3 << std::optional<Figure>();
        QTest::newRow("2 lane 2 way, nothing shown")
            << Configuration::TwoLaneTwoWay << none << std::optional(Figure::Pic1);
        // An undivided configuration overrides whatever is shown: M3 here still yields Pic2.
        QTest::newRow("3 lane, M3 shown") << Configuration::ThreeLaneUndivided << m3 << std::optional(Figure::Pic2);
        QTest::newRow("4 lane") << Configuration::FourLaneUndivided << none << std::optional(Figure::Pic3);
        QTest::newRow("5 lane") << Configuration::FiveLaneUndivided << none << std::optional(Figure::Pic4);
        // A divided road takes its figure only from what is shown, so nothing shown gives nothing.
        QTest::newRow("divided, nothing shown") << Configuration::MultilaneDivided << none << std::optional<Figure>();
        QTest::newRow("divided, M1 shown")
            << Configuration::MultilaneDivided << std::optional(Figure::M1) << std::optional(Figure::M1);
        QTest::newRow("divided, M3 shown") << Configuration::MultilaneDivided << m3 << std::optional(Figure::M3);
        QTest::newRow("divided, M5 shown")
            << Configuration::MultilaneDivided << std::optional(Figure::M5) << std::optional(Figure::M5);
        // A shown Pic figure is not kept for a divided road; only the M figures pass through.
        QTest::newRow("divided, an undivided figure shown")
            << Configuration::MultilaneDivided << std::optional(Figure::Pic2) << std::optional<Figure>();
    }

    void choosesFigure()
    {
        QFETCH(Configuration, configuration);
        QFETCH(std::optional<Figure>, shown);
        QFETCH(std::optional<Figure>, expected);
        // Comparing optionals checks presence and value together, so a figure returned where none
        // is expected fails.
        QCOMPARE(ReportFigure(configuration, shown), expected);
    }

    // The page lays the figures out by their sizes without loading them.
    void sizesAreTheBitmaps()
    {
        // Each figure must have a loadable resource, or the null check fails before the sizes are
        // compared.
        for (const Figure figure : AllFigures) {
            const QImage image(FigureResourcePath(figure));
            QVERIFY(!image.isNull());
            const FigurePixels size = FigureSize(figure);
            QCOMPARE(QSize(size.width, size.height), image.size());
        }
    }
};

// No application object is created; loading a QImage from a resource path works without one.
QTEST_APPLESS_MAIN(ReportFigureTest)
#include "ReportFigureTest.moc"
