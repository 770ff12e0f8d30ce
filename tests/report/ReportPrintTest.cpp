/*
 * Prints the report through PrintReportWithDialog with a scripted dialog and also writes it
 * through ReportPdfFile, then inspects each PDF from outside. Command-line PDF tools (pdffonts,
 * pdftoppm, pdfimages, pdfinfo, pdftotext) and ReadLines turn the file back into fonts, a rendered
 * bitmap, embedded images, metadata and positioned text lines. compareLines and compareFigure hold
 * every position to within MaxErrorMm of where the layout puts it, measured from the printer's
 * printable area. Each test takes a fresh path from newPdfPath in one temporary directory, so no
 * two tests ever share an output file.
 */
#include "assets/FigureResource.h"
#include "calculation/CalculateMaximumDeflection.h"
#include "printout/ReportFigure.h"
#include "printout/ReportPageLayout.h"
#include "report/DesignSheet.h"
#include "report/Report.h"
#include "report/ReportFont.h"
#include "report/ReportPdfFile.h"
#include "services/PrintDialog.h"
#include "tests/support/PdfLines.h"
#include "ui/common/ReportPrinter.h"
#include "ui/common/SilentPrintService.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

namespace
{

// Tolerance in millimetres for every position check, both for text and for figure edges.
constexpr double MaxErrorMm = 0.5;
// Resolution pdftoppm renders at; one millimetre is 192 / 25.4 ≈ 7.56 pixels, so the tolerance
// spans about 3.8 pixels.
constexpr int RenderDpi = 192;

// Chooses for the user; remembers how often it was shown.
class FakePrintDialog : public PrintDialog
{
public:
    // An empty choice makes choose answer as a cancelled dialog would.
    explicit FakePrintDialog(std::optional<QPageLayout::Orientation> choice)
        : choice_(choice)
    {
    }

    // The count goes up before the choice is checked, so a cancel is counted as a showing too.
    std::optional<PrintChoice> choose(QPrinter&) override
    {
        ++shown;
        if (!choice_)
            return std::nullopt;
        // Only the orientation is scripted; the other two fields are always false and no value.
        return PrintChoice{*choice_, false, std::nullopt};
    }

    // Left empty because nothing in these tests depends on it.
    void forgetClearSpace() override { }

    // Tests read this to assert the dialog was shown exactly once per print.
    int shown = 0;

private:
    std::optional<QPageLayout::Orientation> choice_;
};

// Takes the first whitespace-separated word of each non-empty row after pdffonts' two header rows;
// qFatal stops the whole run if the tool is missing or fails.
QStringList FontNames(const QString& pdfPath)
{
    QProcess process;
    process.start(QStringLiteral("pdffonts"), {pdfPath});
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("pdffonts failed on %s", qPrintable(pdfPath));
    QStringList names;
    const QStringList rows = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    for (const QString& row : rows.mid(2)) {
        if (!row.isEmpty())
            names.append(row.section(' ', 0, 0, QString::SectionSkipEmpty));
    }
    return names;
}

// With -singlefile pdftoppm renders only the first page and writes prefix.pgm without a
// page-number suffix, so multi-page files are compared by their first page.
QImage Render(const QString& pdfPath)
{
    const QString prefix = pdfPath + QStringLiteral(".render");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"),
                  {"-gray", "-singlefile", "-r", QString::number(RenderDpi), pdfPath, prefix});
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("pdftoppm failed on %s", qPrintable(pdfPath));
    return QImage(prefix + QStringLiteral(".pgm"));
}

// Bounding box of the dark pixels at or below row top, empty when there are none.
QRect DarkBox(const QImage& image, int top = 0)
{
    // Converting to 8-bit grey gives one byte per pixel, so a value below 128 counts as dark
    // whatever the source format.
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    QRect box;
    // A top at or beyond the image height skips the loop and returns an empty box.
    for (int y = top; y < gray.height(); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (row[x] < 128)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The one image embedded in the PDF, as stored.
QImage EmbeddedImage(const QString& pdfPath)
{
    // pdfimages numbers its output from 000, so only the first stored image is loaded.
    const QString prefix = pdfPath + QStringLiteral(".image");
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {"-png", pdfPath, prefix});
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("pdfimages failed on %s", qPrintable(pdfPath));
    return QImage(prefix + QStringLiteral("-000.png"));
}

// A field of pdfinfo's report on the file, such as "Title" or "Pages".
QString PdfInfo(const QString& pdfPath, const QString& field)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdfPath});
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("pdfinfo failed on %s", qPrintable(pdfPath));
    // The value is everything after "field:", trimmed; for a row "Pages:   3" this returns "3",
    // and an absent field gives an empty string.
    for (const QString& row : QString::fromUtf8(process.readAllStandardOutput()).split('\n')) {
        if (row.startsWith(field + QLatin1Char(':')))
            return row.mid(field.size() + 1).trimmed();
    }
    return {};
}

// How many distinct images the PDF stores.
int EmbeddedImageCount(const QString& pdfPath)
{
    QProcess process;
    process.start(QStringLiteral("pdfimages"), {"-list", pdfPath});
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("pdfimages failed on %s", qPrintable(pdfPath));
    QSet<QString> objects;
    const QStringList rows = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
    // Rows past the two header lines with more than eleven columns contribute their eleventh
    // column; counting distinct values means an image drawn on several pages is counted once if
    // those rows share it.
    for (const QString& row : rows.mid(2)) {
        const QStringList columns = row.split(' ', Qt::SkipEmptyParts);
        if (columns.size() > 11)
            objects.insert(columns[10]);
    }
    return int(objects.size());
}

// Unlike Render's result, a missing resource stops the run here rather than yielding a null image.
QImage FigureImage(Figure figure)
{
    const QImage image(FigureResourcePath(figure));
    if (image.isNull())
        qFatal("figure %s missing", FigureName(figure).data());
    return image;
}

// Baseline content that tests copy and edit; the four texts land in order as lane count, lane
// width, barrier offset and design speed, as the landscape expectations show.
ReportPageContent FullContent()
{
    ReportPageContent content;
    content.projectNumber = "WZ-2024/17";
    content.texts = {"2", "12", "3.5", "55"};
    content.configuration = Configuration::TwoLaneTwoWay;
    content.pavement = Pavement::Asphalt;
    content.barrierTypeSelected = true;
    content.resultText = "21.34567";
    content.figure = Figure::Pic1;
    return content;
}

QString Text(const ReportPageContent& content, InputBox box)
{
    // The InputBox value is used directly as the index into texts.
    return QString::fromStdString(content.texts[static_cast<std::size_t>(box)]);
}

// What one line must read and where it must stand: x < 0 means centred.
struct ExpectedLine
{
    // Expected text, compared with the whole line.
    QString text;
    // Left edge in mm from the printable area's left, or negative for a centred line.
    double x;
    // Top in mm from the printable area's top; -1 marks the heading whose y printsLayout fills in.
    double y;
    bool bold;
};

}  // namespace

Q_DECLARE_METATYPE(ReportPageContent)
Q_DECLARE_METATYPE(QList<ExpectedLine>)

class ReportPrintTest : public QObject
{
    Q_OBJECT

private:
    // Removed with its files when the test object is destroyed; initTestCase checks it was
    // created.
    QTemporaryDir dir_;
    int files_ = 0;

    // Pre-increment makes the first path report1.pdf, then report2.pdf and so on.
    QString newPdfPath() { return dir_.filePath(QStringLiteral("report%1.pdf").arg(++files_)); }

    static QPrinter* pdfPrinter(QPrinter& printer, const QString& path)
    {
        // Making the printer write a PDF file lets the Print button's path be checked without a
        // real printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return &printer;
    }

    // The Print button's work on a file, where the print service has no say.
    static PrintResult print(const ReportPageContent& content, PrintDialog& dialog, QPrinter* printer)
    {
        SilentPrintService service;
        return PrintReportWithDialog(content, dialog, service, *printer);
    }

    static PrintResult writePdf(const ReportPageContent& content, const QString& path,
                                QPageLayout::Orientation orientation = QPageLayout::Portrait)
    {
        // SingleReport wraps one page's content as a document, laid out on A4 in the given
        // orientation.
        return writeDocument(SingleReport(content), path, ReportPdfLayout(QPageSize::A4, orientation));
    }

    static PrintResult writeDocument(const ReportDocument& document, const QString& path, const QPageLayout& layout)
    {
        // The file is built, filled and finished in that order; finish supplies the result
        // compared in tests.
        ReportPdfFile file(path, document.title, layout);
        file.addDocument(document);
        return file.finish();
    }

    static double inputHeadingTop(const QPrinter& printer)
    {
        QFont bold = ReportFont();
        bold.setBold(true);
        // One bold line spacing is in printer device pixels; times 25.4 / dpi gives mm, so 600
        // pixels at 1200 dpi adds 12.7 mm and the heading stands at 27.7 mm.
        return 15.0 + QFontMetricsF(bold, &printer).lineSpacing() * 25.4 / printer.logicalDpiY();
    }

    // Checks every line's text, weight and position against the printable area.
    static void compareLines(const QList<PdfLine>& actual, const QList<ExpectedLine>& expected, const QRectF& printable)
    {
        QStringList actualTexts;
        for (const PdfLine& line : actual)
            actualTexts.append(line.text);
        QStringList expectedTexts;
        for (const ExpectedLine& line : expected)
            expectedTexts.append(line.text);
        // The texts are compared first, so a count mismatch fails here before actual[i] could be
        // indexed past its end.
        QCOMPARE(actualTexts, expectedTexts);

        for (qsizetype i = 0; i < expected.size(); ++i) {
            const PdfLine& got = actual[i];
            const ExpectedLine& want = expected[i];
            // Each failure message names the line's text.
            const QByteArray where = want.text.toUtf8();
            QVERIFY2(got.bold == want.bold, where);
            // Vertical positions are measured from the printable area's top, as the ExpectedLine
            // values are.
            QVERIFY2(std::abs(got.topMm - printable.top() - want.y) <= MaxErrorMm, where);
            if (want.x < 0) {
                // A centred line is judged by its midpoint against the printable area's centre,
                // not by its left edge.
                const double centre = got.leftMm + got.widthMm / 2.0;
                QVERIFY2(std::abs(centre - printable.center().x()) <= MaxErrorMm, where);
            } else {
                QVERIFY2(std::abs(got.leftMm - printable.left() - want.x) <= MaxErrorMm, where);
            }
        }
    }

    // The figure's dark pixels must sit where the bitmap's own dark pixels put
    // them when its top-left corner is at (x, 140) mm at one pixel to 1/96 inch.
    static void compareFigure(const QString& pdfPath, const QRectF& printable, Figure figure, double x)
    {
        // About 7.56 rendered pixels per millimetre at 192 dpi.
        const double pxPerMm = RenderDpi / 25.4;
        const QImage page = Render(pdfPath);
        // The search starts 5 mm above the figure's 140 mm top, below the last text line at 120
        // mm, so only figure pixels are boxed.
        const QRect printed = DarkBox(page, int((printable.top() + 135.0) * pxPerMm));
        QVERIFY(!printed.isEmpty());

        // The bitmap's own dark box allows for any light border around the drawing.
        const QRect own = DarkBox(FigureImage(figure));
        // One bitmap pixel at 96 dpi is 25.4 / 96 ≈ 0.265 mm on the page.
        const double mmPerFigurePixel = 25.4 / 96.0;
        const double left = printable.left() + x + own.left() * mmPerFigurePixel;
        const double top = printable.top() + 140.0 + own.top() * mmPerFigurePixel;
        // QRect's right and bottom are inclusive, hence the +1 to reach the far edge.
        const double right = printable.left() + x + (own.right() + 1) * mmPerFigurePixel;
        const double bottom = printable.top() + 140.0 + (own.bottom() + 1) * mmPerFigurePixel;

        // Each printed edge is converted back to mm and must lie within MaxErrorMm of its expected
        // place.
        QVERIFY(std::abs(printed.left() / pxPerMm - left) <= MaxErrorMm);
        QVERIFY(std::abs(printed.top() / pxPerMm - top) <= MaxErrorMm);
        QVERIFY(std::abs((printed.right() + 1) / pxPerMm - right) <= MaxErrorMm);
        QVERIFY(std::abs((printed.bottom() + 1) / pxPerMm - bottom) <= MaxErrorMm);
    }

    static void verifyNoFigure(const QString& pdfPath, const QRectF& printable)
    {
        const QImage page = Render(pdfPath);
        // No dark pixel may appear from 135 mm below the printable top down to the page bottom.
        QVERIFY(DarkBox(page, int((printable.top() + 135.0) * RenderDpi / 25.4)).isEmpty());
    }

private slots:
    // Every test writes into this directory, so a failure here means no later result can be
    // trusted.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void printsLayout_data()
    {
        QTest::addColumn<ReportPageContent>("content");
        QTest::addColumn<QList<ExpectedLine>>("lines");

        // Heading y is filled in per printer: one line height below 15 mm.
        const auto lines = [](const ReportPageContent& c, QList<ExpectedLine> middle) {
            QList<ExpectedLine> all = {
                {"Project Number :  " + QString::fromStdString(c.projectNumber), 20, 5, true},
                {"INPUT PARAMETERS", -1, -1, true},
                {"Number of Lanes = " + Text(c, InputBox::LaneCount), 20, 30, false},
                {"Lane Width (w)= " + Text(c, InputBox::LaneWidth) + " ft", 20, 40, false},
                {"Barrier Offset (L2) = " + Text(c, InputBox::BarrierOffset) + " ft", 20, 50, false},
                {"Design Speed = " + Text(c, InputBox::DesignSpeed) + " Mph", 20, 60, false},
            };
            all += middle;
            // OUTPUT PARAMETERS is centred at 110 mm, and the result line is bold at 120 mm.
            all += {{"OUTPUT PARAMETERS", -1, 110, true},
                    {"The maximum PCB deflection = " + QString::fromStdString(c.resultText) + " in", 20, 120, true}};
            return all;
        };

        ReportPageContent full = FullContent();
        QTest::newRow("full report") << full
                                     << lines(full, {{"Highway Config. = 2 Lane 2 Way", 20, 70, false},
                                                     {"Pavement Type = Asphalt", 20, 80, false},
                                                     {"PCB Type = KELDA F-Type ", 20, 90, false}});

        ReportPageContent noConfiguration = FullContent();
        noConfiguration.configuration = Configuration::None;
        // Without a configuration there is no figure either, so the page must show none.
        noConfiguration.figure.reset();
        noConfiguration.pavement = Pavement::Concrete;
        // With no configuration the Highway Config. line is absent, leaving a gap at 70 mm.
        QTest::newRow("no configuration") << noConfiguration
                                          << lines(noConfiguration, {{"Pavement Type = Concrete", 20, 80, false},
                                                                     {"PCB Type = KELDA F-Type ", 20, 90, false}});

        ReportPageContent divided = FullContent();
        divided.configuration = Configuration::MultilaneDivided;
        // With nothing shown, a divided road gets no figure, so this row also checks the blank
        // figure area.
        divided.figure = ReportFigure(divided.configuration, {});
        QTest::newRow("divided, no figure shown")
            << divided
            << lines(divided, {{"Highway Config. = MultiLane Divided", 20, 70, false},
                               {"Pavement Type = Asphalt", 20, 80, false},
                               {"PCB Type = KELDA F-Type ", 20, 90, false}});

        ReportPageContent nothingSelected = FullContent();
        nothingSelected.configuration = Configuration::None;
        nothingSelected.figure.reset();
        nothingSelected.pavement = Pavement::None;
        nothingSelected.barrierTypeSelected = false;
        // With no configuration, pavement or barrier type, only the fixed lines remain.
        QTest::newRow("no option selected") << nothingSelected << lines(nothingSelected, {});

        ReportPageContent verbatim = FullContent();
        verbatim.configuration = Configuration::FiveLaneUndivided;
        verbatim.figure = Figure::Pic4;
        verbatim.texts[static_cast<std::size_t>(InputBox::LaneCount)] = "5";
        // Texts are printed as typed, spaces and zeros included, and an unselected barrier type
        // drops the PCB Type line.
        verbatim.texts[static_cast<std::size_t>(InputBox::LaneWidth)] = "  12.500  ";
        verbatim.texts[static_cast<std::size_t>(InputBox::DesignSpeed)] = "055.0";
        verbatim.barrierTypeSelected = false;
        verbatim.resultText = "about 20, edited";
        QTest::newRow("texts verbatim, edited result")
            << verbatim
            << lines(verbatim, {{"Highway Config. = 5 Lane Undivided", 20, 70, false},
                                {"Pavement Type = Asphalt", 20, 80, false}});

        // A default-constructed content checks the fixed lines with every text empty.
        ReportPageContent empty;
        QTest::newRow("empty boxes") << empty << lines(empty, {});
    }

    void printsLayout()
    {
        QFETCH(ReportPageContent, content);
        QFETCH(QList<ExpectedLine>, lines);

        QPrinter printer(QPrinter::HighResolution);
        const QString path = newPdfPath();
        FakePrintDialog dialog(QPageLayout::Portrait);
        // A value-initialised PrintResult is the expected outcome of a print that succeeds.
        QCOMPARE(print(content, dialog, pdfPrinter(printer, path)), PrintResult{});
        QCOMPARE(dialog.shown, 1);

        // Index 1 is INPUT PARAMETERS, whose y depends on this printer's font metrics.
        lines[1].y = inputHeadingTop(printer);
        // The paint rect is read after printing, so it reflects the orientation the dialog chose.
        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        compareLines(ReadLines(path), lines, printable);
        if (!content.figure)
            verifyNoFigure(path, printable);
    }

    void printsFigure_data()
    {
        QTest::addColumn<Configuration>("configuration");
        QTest::addColumn<std::optional<Figure>>("shown");
        QTest::addColumn<QString>("line");
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<double>("x");

        const std::optional<Figure> none;
        // The last column is the figure's left in mm from the printable left: 15 for Pic1, 55 for
        // Pic2 to Pic4, 10 for M5.
        QTest::newRow("2 lane 2 way, no figure shown")
            << Configuration::TwoLaneTwoWay << none << "Highway Config. = 2 Lane 2 Way" << Figure::Pic1 << 15.0;
        QTest::newRow("3 lane") << Configuration::ThreeLaneUndivided << none << "Highway Config. = 3 Lane Undivided"
                                << Figure::Pic2 << 55.0;
        QTest::newRow("4 lane") << Configuration::FourLaneUndivided << none << "Highway Config. = 4 Lane Undivided"
                                << Figure::Pic3 << 55.0;
        QTest::newRow("5 lane, M2 shown") << Configuration::FiveLaneUndivided << std::optional(Figure::M2)
                                          << "Highway Config. = 5 Lane Undivided" << Figure::Pic4 << 55.0;
        QTest::newRow("divided, M5 shown") << Configuration::MultilaneDivided << std::optional(Figure::M5)
                                           << "Highway Config. = MultiLane Divided" << Figure::M5 << 10.0;
    }

    void printsFigure()
    {
        QFETCH(Configuration, configuration);
        QFETCH(std::optional<Figure>, shown);
        QFETCH(QString, line);
        QFETCH(Figure, figure);
        QFETCH(double, x);

        ReportPageContent content = FullContent();
        content.configuration = configuration;
        content.figure = ReportFigure(configuration, shown);
        // Confirms ReportFigure gives the expected figure before printing depends on it.
        QCOMPARE(content.figure, std::optional(figure));

        QPrinter printer(QPrinter::HighResolution);
        const QString path = newPdfPath();
        FakePrintDialog dialog(QPageLayout::Portrait);
        QCOMPARE(print(content, dialog, pdfPrinter(printer, path)), PrintResult{});
        QCOMPARE(ReadLines(path).at(6).text, line);
        // Both images are converted to RGB32 so only the pixels, not the stored formats, are
        // compared.
        QCOMPARE(EmbeddedImage(path).convertToFormat(QImage::Format_RGB32),
                 FigureImage(figure).convertToFormat(QImage::Format_RGB32));
        compareFigure(path, printer.pageLayout().paintRect(QPageLayout::Millimeter), figure, x);
    }

    void printsBoldAndRegularInReportFont()
    {
        const QString path = newPdfPath();
        QCOMPARE(writePdf(FullContent(), path), PrintResult{});
        // Spaces are removed from the family because PDF font names carry none; exactly a regular
        // and a bold face must be embedded.
        const QString family = ReportFont().family().remove(' ');
        QStringList fonts = FontNames(path);
        fonts.sort();
        QCOMPARE(fonts, QStringList({family, family + "-Bold"}));
    }

    // Landscape centres the page on the wider area, headings and columns alike.
    void printsLandscape()
    {
        ReportPageContent content = FullContent();
        QPrinter printer(QPrinter::HighResolution);
        const QString path = newPdfPath();
        FakePrintDialog dialog(QPageLayout::Landscape);
        QCOMPARE(print(content, dialog, pdfPrinter(printer, path)), PrintResult{});

        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        QVERIFY(printable.width() > printable.height());
        // The lines and the figure on columns as wide as a Letter page's,
        // centred on the wider page.
        const double x = (printable.width() - 215.9) / 2 + 20;
        const QList<ExpectedLine> expected = {
            {"Project Number :  " + QString::fromStdString(content.projectNumber), x, 5, true},
            {"INPUT PARAMETERS", -1, inputHeadingTop(printer), true},
            {"Number of Lanes = 2", x, 30, false},
            {"Lane Width (w)= 12 ft", x, 40, false},
            {"Barrier Offset (L2) = 3.5 ft", x, 50, false},
            {"Design Speed = 55 Mph", x, 60, false},
            {"Highway Config. = 2 Lane 2 Way", x, 70, false},
            {"Pavement Type = Asphalt", x, 80, false},
            {"PCB Type = KELDA F-Type ", x, 90, false},
            {"OUTPUT PARAMETERS", -1, 110, true},
            {"The maximum PCB deflection = 21.34567 in", x, 120, true},
        };
        compareLines(ReadLines(path), expected, printable);
        // Pic1 stands 5 mm left of the text column, as at 15 mm against 20 mm in portrait.
        compareFigure(path, printable, Figure::Pic1, x - 5);
    }

    // Portrait chosen after a landscape print must come out portrait.
    void printsPortraitAfterLandscape()
    {
        // The same printer serves both prints, so the landscape setting must not carry over to the
        // second.
        QPrinter printer(QPrinter::HighResolution);
        FakePrintDialog landscape(QPageLayout::Landscape);
        QCOMPARE(print(FullContent(), landscape, pdfPrinter(printer, newPdfPath())), PrintResult{});

        const QString path = newPdfPath();
        FakePrintDialog portrait(QPageLayout::Portrait);
        QCOMPARE(print(FullContent(), portrait, pdfPrinter(printer, path)), PrintResult{});

        const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Millimeter);
        QVERIFY(printable.height() > printable.width());
        const QImage page = Render(path);
        // The rendered page is checked too, not only the printer's layout.
        QVERIFY(page.height() > page.width());
        const QList<PdfLine> lines = ReadLines(path);
        QCOMPARE(lines.at(1).text, QStringLiteral("INPUT PARAMETERS"));
        QVERIFY(std::abs(lines.at(1).leftMm + lines.at(1).widthMm / 2 - printable.center().x()) <= MaxErrorMm);
    }

    void cancelPrintsNothing()
    {
        QPrinter printer(QPrinter::HighResolution);
        const QString path = newPdfPath();
        // An empty choice cancels, and the printer must then create no file.
        FakePrintDialog dialog(std::nullopt);
        const PrintResult result = print(FullContent(), dialog, pdfPrinter(printer, path));
        QCOMPARE(result.status, PrintResult::Status::Cancelled);
        QVERIFY(result.message.isEmpty());
        QCOMPARE(dialog.shown, 1);
        QVERIFY(!QFile::exists(path));
    }

    // A file that cannot be written is named with the system's reason, by the
    // Print button and the no-dialog path alike, and nothing is left behind.
    void failureNamesTheFileAndTheReason()
    {
        // The folder is never created, so opening the file fails with the system's no-such-file
        // reason.
        const QString path = dir_.filePath(QStringLiteral("missing-folder/report.pdf"));
        const PrintResult expected{PrintResult::Status::Failed,
                                   QStringLiteral("The report could not be written to %1: No such file or directory.")
                                       .arg(QDir::toNativeSeparators(path))};
        QPrinter printer(QPrinter::HighResolution);
        FakePrintDialog dialog(QPageLayout::Portrait);
        QCOMPARE(print(FullContent(), dialog, pdfPrinter(printer, path)), expected);
        // writePdf must fail with the same result as the Print button's path.
        QCOMPARE(writePdf(FullContent(), path), expected);
        QVERIFY(!QFile::exists(path));
    }

    // The title names the project, the creator the program, whichever way the
    // file is made.
    void namesTheDocument()
    {
        // The application name is what must appear as the PDF's Creator.
        QCoreApplication::setApplicationName(QStringLiteral("PCB Deflection Calculator"));
        ReportPageContent content = FullContent();
        // The spaces around the project number must be trimmed in the title.
        content.projectNumber = " P-17 ";
        QPrinter printer(QPrinter::HighResolution);
        const QString printedPath = newPdfPath();
        FakePrintDialog dialog(QPageLayout::Portrait);
        QCOMPARE(print(content, dialog, pdfPrinter(printer, printedPath)), PrintResult{});
        const QString writtenPath = newPdfPath();
        QCOMPARE(writePdf(content, writtenPath), PrintResult{});
        for (const QString& path : {printedPath, writtenPath}) {
            QCOMPARE(PdfInfo(path, "Title"), QStringLiteral("PCB deflection report \u2013 P-17"));
            QCOMPARE(PdfInfo(path, "Creator"), QStringLiteral("PCB Deflection Calculator"));
        }

        // An empty project number leaves the title without the dash and number.
        content.projectNumber.clear();
        const QString untitledPath = newPdfPath();
        QCOMPARE(writePdf(content, untitledPath), PrintResult{});
        QCOMPARE(PdfInfo(untitledPath, "Title"), QStringLiteral("PCB deflection report"));
    }

    // A document of several reports: one page each, in order, under its title.
    void writesOnePagePerReport()
    {
        ReportDocument document{QStringLiteral("Sites"), {}};
        for (const QString& site : {QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("East")}) {
            ReportPageContent content = FullContent();
            content.projectNumber = site.toStdString();
            document.pages.append(content);
        }
        // Only the middle page uses M3, so the document holds two distinct figures over three
        // pages.
        document.pages[1].configuration = Configuration::MultilaneDivided;
        document.pages[1].figure = Figure::M3;
        const QString path = newPdfPath();
        QCOMPARE(writeDocument(document, path, ReportPdfLayout(QPageSize::Letter, QPageLayout::Portrait)),
                 PrintResult{});

        QCOMPARE(PdfInfo(path, "Pages"), QStringLiteral("3"));
        QCOMPARE(PdfInfo(path, "Title"), QStringLiteral("Sites"));
        // 612 × 792 points is a Letter page, 8.5 × 11 inches at 72 points per inch.
        QVERIFY(PdfInfo(path, "Page size").startsWith(QStringLiteral("612 x 792 pts")));
        const QList<PdfLine> lines = ReadLines(path);
        // Every page here has all eleven lines, so page k's lines start at k × 11.
        QCOMPARE(lines.size(), 3 * 11);
        for (qsizetype page = 0; page < 3; ++page) {
            QCOMPARE(lines[page * 11].text,
                     QStringLiteral("Project Number :  ") + QString::fromStdString(document.pages[page].projectNumber));
            QCOMPARE(lines[page * 11 + 6].text, page == 1 ? QStringLiteral("Highway Config. = MultiLane Divided")
                                                          : QStringLiteral("Highway Config. = 2 Lane 2 Way"));
        }
        // Each figure once, however many pages show it.
        QCOMPARE(EmbeddedImageCount(path), 2);
    }

    // The no-dialog path lays the page out exactly as the Print button does.
    void pdfFileMatchesPrintedPage()
    {
        // Each orientation is compared through both paths.
        for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            QPrinter printer(QPrinter::HighResolution);
            const QString printedPath = newPdfPath();
            FakePrintDialog dialog(orientation);
            QCOMPARE(print(FullContent(), dialog, pdfPrinter(printer, printedPath)), PrintResult{});
            const QString writtenPath = newPdfPath();
            QCOMPARE(writePdf(FullContent(), writtenPath, orientation), PrintResult{});
            // Render compares first pages only, which is all these single-report files have.
            QCOMPARE(Render(writtenPath), Render(printedPath));
        }
    }

    // A page-by-page file, as the batch writes one, with each site's design
    // sheet right after its page.
    void designSheetsFollowTheirSitesPages()
    {
        const QString path = dir_.filePath(QStringLiteral("sheets.pdf"));
        // Pages are added one at a time instead of as a whole document.
        ReportPdfFile file(path, QStringLiteral("sites"), ReportPdfLayout(QPageSize::A4, QPageLayout::Portrait));
        const QString projects[] = {QStringLiteral("A-1"), QStringLiteral("B-2")};
        const char* speeds[] = {"60", "85"};
        for (int k = 0; k < 2; ++k) {
            CalculationInputs inputs;
            inputs.laneCountText = "2";
            inputs.laneWidthText = "12";
            inputs.barrierOffsetText = "2";
            inputs.designSpeedText = speeds[k];
            inputs.configuration = Configuration::TwoLaneTwoWay;
            inputs.pavement = Pavement::Asphalt;
            inputs.barrierTypeSelected = true;
            // The findings come from the real calculation, so the sheet's numbers follow from
            // these inputs.
            const CalculationFindings findings = FindMaximumDeflection(inputs);
            file.addPage(ReportPageOf(inputs, findings, projects[k].toStdString(), "."));
            // Only the first site passes a value here; the date is fixed so page 2 can be matched
            // against its ISO form.
            file.addDesignSheet(BuildDesignSheet(inputs, findings, k == 0 ? std::optional(40.0) : std::nullopt,
                                                 projects[k], QDate(2026, 3, 14), QStringLiteral(".")));
        }
        QCOMPARE(file.finish().status, PrintResult::Status::Printed);

        // Runs pdftotext -raw on a single page and reads the text from stdout, named "-".
        const auto page = [&path](int number) {
            QProcess process;
            process.start(QStringLiteral("pdftotext"),
                          {"-raw", "-f", QString::number(number), "-l", QString::number(number), path, "-"});
            if (!process.waitForFinished() || process.exitCode() != 0)
                qFatal("pdftotext failed on %s", qPrintable(path));
            return QString::fromUtf8(process.readAllStandardOutput());
        };
        QVERIFY(page(1).startsWith(QStringLiteral("Project Number : A-1\n")));
        QVERIFY(page(2).startsWith(QStringLiteral("DESIGN SHEET\nProject Number : A-1\n"
                                                  "Maximum deflection = 35.89044 in\n")));
        QVERIFY(page(2).contains(QStringLiteral(" on 2026-03-14\n")));
        QVERIFY(page(2).contains(QStringLiteral("Largest design speed that fits: 73 mph\n")));
        QVERIFY(page(3).startsWith(QStringLiteral("Project Number : B-2\n")));
        // 85 mph on the grid offset 20 ft: the line above 80 mph.
        QVERIFY(page(4).startsWith(QStringLiteral("DESIGN SHEET\nProject Number : B-2\n")));
        QVERIFY(page(4).contains(QStringLiteral("Rule: the line above 80 mph on grid offset D_2 = 20 ft")));
        QVERIFY(!page(4).contains(QStringLiteral("CLEAR SPACE")));
        // Two sites each followed by a sheet make four pages.
        QCOMPARE(PdfInfo(path, "Pages"), QStringLiteral("4"));
    }
};

// Creates the application object that QPrinter, fonts and page rendering need.
QTEST_MAIN(ReportPrintTest)
#include "ReportPrintTest.moc"
