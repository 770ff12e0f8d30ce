/*
 * Runs the chart command and calc's design sheet as separate processes in a scratch folder, then
 * reads their files back with Qt's XML and image readers and with the pdfinfo, pdftotext, pdftoppm
 * and rsvg-convert tools. The Charts fixture owns the folder and sends every process through run
 * with LC_ALL=C; cli puts the subcommand in front, and path, read, pdfText and pdfPages reach the
 * written files. Free helpers count hatch lines and site marks in an SVG, count hatch-coloured
 * pixels and test the red site point in a raster, and measure how far two renderings differ. The
 * SVG, PNG and PDF tests feed one site inside the tables and one beyond them through the same
 * checks.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDate>
#include <QImage>
#include <QRect>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// The chart command and calc's design sheet, run as a user runs them, their
// files read back as a viewer or poppler reads them.
class Charts : public testing::Test
{
protected:
    ProgramRun run(const std::string& program, const std::vector<std::string>& args) const
    {
        // Every process the fixture starts comes through here: it runs in the scratch folder with
        // empty standard input and only LC_ALL=C in its environment list, so numbers are written
        // with a decimal point whatever the host's locale.
        return RunProgram(dir_, program, args, {}, {"LC_ALL=C"});
    }

    ProgramRun cli(const std::string& command, const std::vector<std::string>& args) const
    {
        // The subcommand comes first and the options after it, so a call gives "PCB_CLI chart
        // --lanes 2 ...".
        std::vector<std::string> all = {command};
        all.insert(all.end(), args.begin(), args.end());
        return run(PCB_CLI, all);
    }

    // Names resolve inside the scratch folder; a name with a slash, such as "missing/site.svg" or
    // "disk/site.svg", reaches a subfolder that need not exist.
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::string read(const std::string& name) const
    {
        // Binary mode hands back the bytes as written, which the PNG header check needs; a file
        // that cannot be opened reads as an empty string, so a missing chart fails the later
        // checks rather than throwing.
        std::ifstream file(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // The text of a PDF's pages from first to last, in the order it was drawn.
    std::string pdfText(const std::string& name, int first, int last) const
    {
        // -raw keeps the text in the order it was drawn, -f and -l bound the pages, and "-" sends
        // the text to standard output, which is what out holds.
        return run("pdftotext", {"-raw", "-f", std::to_string(first), "-l", std::to_string(last), path(name), "-"}).out;
    }

    int pdfPages(const std::string& name) const
    {
        // pdfinfo prints a "Pages:" line among its fields.
        const std::string info = run("pdfinfo", {path(name)}).out;
        const auto at = info.find("Pages:");
        // The count is parsed from the text after the six characters of "Pages:", std::stoi
        // skipping the padding; without that line the result is -1, so an equality check against 1
        // or 2 fails instead of matching.
        return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
    }

private:
    // scratch_ is declared before dir_ because members are initialised in declaration order and
    // dir_ is taken from the folder's path.
    ScratchFolder scratch_{"pcb-chart-test"};
    const fs::path dir_ = scratch_.path();
};

// D = 20 ft, on a grid offset, at 60 mph: 35.89044 in.
const std::vector<std::string> Site = {"--lanes",    "2",       "--width",  "12",       "--offset",
                                       "2",          "--speed", "60",       "--config", "2-lane-2-way",
                                       "--pavement", "asphalt", "--barrier"};

// args comes by value, so the shared Site list stays as it is; With(Site, {"--output", "x.svg"})
// gives the thirteen site words followed by the two output words.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more)
{
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::string WithoutBlanks(std::string text)
{
    // Removes every byte std::isspace counts as blank, including newlines, so texts that differ
    // only in where lines wrap compare equal; the unsigned char parameter keeps bytes above 127
    // within isspace's defined range.
    text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
    return text;
}

TEST_F(Charts, SvgHasTheCurvesAndTheirLegend)
{
    // A chart run writes only its file: status 0, nothing on standard output, and on failure the
    // error text is printed with the assertion.
    const ProgramRun chart = cli("chart", With(Site, {"--space-behind", "40", "--output", path("site.svg")}));
    ASSERT_EQ(chart.status, 0) << chart.err;
    EXPECT_EQ(chart.out, "");

    // The SVG is parsed as plain XML, so this checks the elements themselves, not how a viewer
    // draws them.
    QXmlStreamReader svg(QByteArray::fromStdString(read("site.svg")));
    int polylines = 0;
    QString texts;
    while (!svg.atEnd()) {
        // Only start elements are looked at; end tags, text and comments between them are skipped.
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        // readElementText with IncludeChildElements gathers the text of a <text> and any spans
        // inside it; each label gets a newline so neighbouring labels do not run together.
        if (svg.name() == QLatin1String("polyline"))
            ++polylines;
        else if (svg.name() == QLatin1String("text"))
            texts += svg.readElementText(QXmlStreamReader::IncludeChildElements) + QLatin1Char('\n');
    }
    // A parse error ends the loop early and would leave the counts low, so it is reported here as
    // the cause first.
    ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    // Three curves on grid offsets, each in three runs split at 30 and 80 mph,
    // and the curve against the barrier offset: at least ten lines.
    EXPECT_GE(polylines, 10);
    // Labels are found as substrings of the joined text, so each may sit in any element and in any
    // order.
    for (const char* label : {"D = 20 ft (site)", "D = 14 ft", "D = 26 ft", "Site: 35.89044 in at 60 mph",
                              "Site: 35.89044 in at L = 2 ft", "Clear space 40 in; shaded: fits",
                              "Design speed Vd (mph)", "Barrier offset L (ft)", "Maximum deflection (in)"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(label))) << label;
}

TEST_F(Charts, PngIsSixteenHundredByAThousand)
{
    // The extension is upper case, so a pass shows the format is chosen from the suffix regardless
    // of its case.
    const ProgramRun chart = cli("chart", With(Site, {"--output", path("site.PNG")}));
    ASSERT_EQ(chart.status, 0) << chart.err;
    const std::string png = read("site.PNG");
    // A PNG opens with an eight-byte signature whose bytes 1 to 3 read "PNG", followed by the IHDR
    // chunk; more than 24 bytes are needed to reach its width and height.
    ASSERT_GT(png.size(), 24u);
    ASSERT_EQ(png.substr(1, 3), "PNG");
    // Reads four bytes as one big-endian number, the byte order PNG uses; each byte goes through
    // unsigned char first so bytes above 127 do not sign-extend into the high bits.
    const auto bigEndian = [&png](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    // The IHDR width sits at byte 16 and the height at byte 20, after the signature, the chunk
    // length and the chunk type.
    EXPECT_EQ(bigEndian(16), 1600);
    EXPECT_EQ(bigEndian(20), 1000);
}

// D = 63 ft at 85 mph: beyond the tables on both counts.
const std::vector<std::string> BeyondSite = {"--lanes",    "2",       "--width",  "12",       "--offset",
                                             "45",         "--speed", "85",       "--config", "2-lane-2-way",
                                             "--pavement", "asphalt", "--barrier"};

// The extrapolated spans' hatching: the lines of the groups so named; the
// site's point, filled in (192, 40, 30) or hollow.
struct SvgMarks
{
    // The <line> elements found inside a group classed "extrapolated", at any depth of nesting.
    int hatchLines = 0;
    // Set by a circle classed "site" whose fill is the site colour.
    bool filledPoint = false;
    // Set by a circle classed "site" with the site colour as its stroke and a fill of "none".
    bool hollowPoint = false;
};

// Walks the SVG once and tallies its marks: a depth counter tracks how far inside a hatched group
// the reader stands, lines count only while it is above zero, and each "site" circle sets the
// filled or hollow flag by its fill and stroke. A parse error is recorded as a test failure, with
// the marks gathered so far returned.
SvgMarks MarksOfSvg(const std::string& text)
{
    SvgMarks marks;
    QXmlStreamReader svg(QByteArray::fromStdString(text));
    // 0 means outside any hatched group; above 0 counts the <g> elements open since the outermost
    // "extrapolated" group began.
    int hatchDepth = 0;
    while (!svg.atEnd()) {
        const QXmlStreamReader::TokenType token = svg.readNext();
        // The end of a group lowers the depth only while inside hatching, so closing plain groups
        // elsewhere leaves it at 0; a hatched group holding one plain group goes 1, 2, then back
        // to 1 and 0 as they close.
        if (token == QXmlStreamReader::EndElement && svg.name() == QLatin1String("g") && hatchDepth > 0)
            --hatchDepth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = svg.attributes();
        // The class attribute is split on spaces, so a group classed "curve extrapolated" still
        // matches; an absent class gives one empty entry that matches nothing.
        const auto classes = attributes.value(QLatin1String("class")).toString().split(QLatin1Char(' '));
        if (svg.name() == QLatin1String("g")) {
            // Outside hatching only an "extrapolated" group opens it; inside, every group nests
            // one level deeper, whatever its class.
            hatchDepth += hatchDepth > 0 || classes.contains(QLatin1String("extrapolated")) ? 1 : 0;
            continue;
        }
        marks.hatchLines += hatchDepth > 0 && svg.name() == QLatin1String("line") ? 1 : 0;
        if (svg.name() != QLatin1String("circle") || !classes.contains(QLatin1String("site")))
            continue;
        const auto stroke = attributes.value(QLatin1String("stroke"));
        const auto fill = attributes.value(QLatin1String("fill"));
        // Each flag stays true once set, so a chart with both kinds of point would set both.
        marks.filledPoint = marks.filledPoint || fill == QLatin1String("#c0281e");
        marks.hollowPoint = marks.hollowPoint || (stroke == QLatin1String("#c0281e") && fill == QLatin1String("none"));
    }
    // EXPECT rather than ASSERT, since an ASSERT cannot return from a function that returns a
    // value.
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    return marks;
}

TEST_F(Charts, SvgHatchesWhatIsExtrapolated)
{
    // Both charts are written before either is read, with only the site arguments differing.
    ASSERT_EQ(cli("chart", With(Site, {"--output", path("within.svg")})).status, 0);
    ASSERT_EQ(cli("chart", With(BeyondSite, {"--output", path("beyond.svg")})).status, 0);
    const SvgMarks within = MarksOfSvg(read("within.svg"));
    const SvgMarks beyond = MarksOfSvg(read("beyond.svg"));
    // Within: the speeds below 30 and above 80 mph, and the legend's sample;
    // beyond: each panel whole, and a legend sample in each.
    EXPECT_GT(within.hatchLines, 0);
    // The beyond site hatches each panel whole, so it must have more hatch lines than the site
    // whose hatching covers only the speeds outside 30 to 80 mph.
    EXPECT_GT(beyond.hatchLines, within.hatchLines);
    EXPECT_TRUE(within.filledPoint);
    EXPECT_FALSE(within.hollowPoint);
    EXPECT_FALSE(beyond.filledPoint);
    EXPECT_TRUE(beyond.hollowPoint);
    // The raw SVG text is searched, so the legend's wording is found wherever it stands in the
    // markup.
    EXPECT_NE(read("beyond.svg").find("extrapolated beyond the tables"), std::string::npos);
}

// Hatching pixels (the hatch colour over white, at least half covered) in a
// box, and whether the site's point, the one red mark in the box's plot, is
// filled at its centre.
int HatchPixels(const QImage& image, const QRect& box)
{
    // Counts pixels in the box, both edges included.
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts when its red exceeds green by at least 15 and its blue exceeds green
            // by at least 30, so white, greys and black, whose channels are equal, never count.
            count += c.red() - c.green() >= 15 && c.blue() - c.green() >= 30 ? 1 : 0;
        }
    }
    return count;
}

// Finds every strongly red pixel in the plot, averages their positions and asks whether the pixel
// at that average is red itself. A filled disc's centre is red; a hollow ring's centre falls on
// its empty inside: a ring with red at x 100 and x 110 averages to x 105, the hole.
bool PointFilled(const QImage& image, const QRect& plot)
{
    long sumX = 0;
    long sumY = 0;
    long count = 0;
    // Red means red above 150 with green and blue both below 90, so the pink-purple hatching and
    // dark axis lines do not count.
    const auto red = [](const QColor& c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
        for (int x = plot.left(); x <= plot.right(); ++x) {
            if (red(image.pixelColor(x, y))) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    }
    // Finding no red pixel at all is recorded as a failure, so a missing point is not taken for a
    // hollow one.
    EXPECT_GT(count, 0) << "no site point in the plot";
    // Integer division truncates the average toward the top-left pixel, within one pixel of the
    // true centre.
    return count > 0 && red(image.pixelColor(static_cast<int>(sumX / count), static_cast<int>(sumY / count)));
}

// The left panel of a 1600 x 1000 chart: its plot spans about x 110 to 760
// and y 60 to 760, 20 to 90 mph across; 25 mph stands near x 156, 55 mph near
// x 435.
void CheckLeftPanel(const QImage& image, double scale, bool beyond)
{
    // Turns chart coordinates into pixels by multiplying each corner by scale and truncating, so
    // one set of boxes serves a 1600-pixel PNG and a PDF rendering of slightly different width.
    const auto box = [scale](int left, int top, int right, int bottom) {
        return QRect(QPoint(static_cast<int>(left * scale), static_cast<int>(top * scale)),
                     QPoint(static_cast<int>(right * scale), static_cast<int>(bottom * scale)));
    };
    // With the plot's 650 pixels covering 70 mph, x 130 to 170 spans about 22 to 26 mph, below the
    // tables' 30 mph, which is hatched for either site.
    EXPECT_GT(HatchPixels(image, box(130, 100, 170, 160)), 0) << "below 30 mph";
    // x 410 to 460 spans about 52 to 58 mph, inside the tables, so hatching there must appear only
    // when the whole panel is extrapolated.
    EXPECT_EQ(HatchPixels(image, box(410, 100, 460, 160)) > 0, beyond) << "at 50 mph";
    // The search box lies a few pixels inside the plot's edges; the point must be filled within
    // the tables and hollow beyond them.
    EXPECT_EQ(PointFilled(image, box(115, 65, 755, 755)), !beyond);
}

TEST_F(Charts, PngHatchesWhatIsExtrapolated)
{
    for (const bool beyond : {false, true}) {
        const std::string name = beyond ? "beyond.png" : "within.png";
        // The same file name is used for both sites in turn, each chart written before it is
        // checked.
        ASSERT_EQ(cli("chart", With(beyond ? BeyondSite : Site, {"--output", path(name)})).status, 0);
        const QImage image(QString::fromStdString(path(name)));
        // A Qt-drawn PNG must come out at exactly 1600 by 1000, so the boxes are used at scale 1.
        ASSERT_EQ(image.size(), QSize(1600, 1000));
        CheckLeftPanel(image, 1, beyond);
    }
}

// The PDF's page as poppler draws it, at 1600 pixels across.
TEST_F(Charts, PdfHatchesWhatIsExtrapolated)
{
    for (const bool beyond : {false, true}) {
        const std::string name = beyond ? "beyond" : "within";
        ASSERT_EQ(cli("chart", With(beyond ? BeyondSite : Site, {"--output", path(name + ".pdf")})).status, 0);
        // -singlefile writes name.png with no page-number suffix; -scale-to-x 1600 with
        // -scale-to-y -1 keeps the page's proportions.
        ASSERT_EQ(run("pdftoppm", {"-png", "-singlefile", "-scale-to-x", "1600", "-scale-to-y", "-1",
                                   path(name + ".pdf"), path(name)})
                      .status,
                  0);
        const QImage image(QString::fromStdString(path(name + ".png")));
        ASSERT_FALSE(image.isNull());
        // The boxes scale by the rendered width over 1600, so a rendering a pixel off still lands
        // them on the same chart features.
        CheckLeftPanel(image, image.width() / 1600.0, beyond);
    }
}

// The share of pixels that differ between two images of one size by more than
// anti-aliasing and text hinting move them.
double DifferentShare(const QImage& a, const QImage& b)
{
    long different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            // The distance is the largest of the three channel differences: white against light
            // grey (255 against 200) is 55 and does not count; a black line one image lacks (0
            // against 255) is 255 and does.
            const int distance =
                std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
            different += distance > 96 ? 1 : 0;
        }
    }
    // Divides by the pixel count of a; b must be at least that size, which the caller asserts
    // before calling.
    return static_cast<double>(different) / (a.width() * a.height());
}

struct RenderedSite
{
    // Shown by SCOPED_TRACE, so a failure names the case.
    const char* name;
    // The site options without --output, which the loop adds for each format.
    std::vector<std::string> args;
};

// The SVG as another program draws it looks as the PNG that Qt draws: the
// same marks in the same places, the hatching within the spans beyond the
// tables only.
TEST_F(Charts, SvgDrawnByLibrsvgLooksAsThePng)
{
    // The four cases cover inside the tables, beyond in speed only (85 mph), beyond in offset only
    // (L = 45 ft on concrete) and beyond in both, with and without a clear space behind.
    const RenderedSite sites[] = {
        {"inside the tables", With(Site, {"--space-behind", "40"})},
        {"beyond in speed",
         {"--lanes", "2", "--width", "12", "--offset", "2", "--speed", "85", "--config", "2-lane-2-way", "--pavement",
          "asphalt", "--barrier", "--space-behind", "40"}},
        {"beyond in offset",
         {"--lanes", "2", "--width", "12", "--offset", "45", "--speed", "60", "--config", "2-lane-2-way", "--pavement",
          "concrete", "--barrier"}},
        {"beyond in both", With(BeyondSite, {"--space-behind", "30"})},
    };
    for (const RenderedSite& site : sites) {
        SCOPED_TRACE(site.name);
        // The SVG and PNG of one case come from the same arguments and overwrite the previous
        // case's files.
        ASSERT_EQ(cli("chart", With(site.args, {"--output", path("site.svg")})).status, 0);
        ASSERT_EQ(cli("chart", With(site.args, {"--output", path("site.png")})).status, 0);
        // rsvg-convert is given the PNG's 1600 by 1000 so the two images line up pixel for pixel.
        const ProgramRun rendered = run(
            "rsvg-convert", {"--width", "1600", "--height", "1000", "--output", path("rsvg.png"), path("site.svg")});
        ASSERT_EQ(rendered.status, 0) << rendered.err;
        // Both images go to 32-bit RGB with alpha dropped, so pixelColor compares colours alone.
        const QImage qt = QImage(QString::fromStdString(path("site.png"))).convertToFormat(QImage::Format_RGB32);
        const QImage librsvg = QImage(QString::fromStdString(path("rsvg.png"))).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(librsvg.size(), qt.size());
        // Fewer than 1 in 100 pixels may differ beyond the tolerance: 16000 of 1.6 million.
        EXPECT_LT(DifferentShare(qt, librsvg), 0.01);
    }
}

TEST_F(Charts, PdfIsOnePage)
{
    // The site's PDF chart must be a single page carrying the speed chart's heading for D = 20 ft.
    const ProgramRun chart = cli("chart", With(Site, {"--output", path("site.pdf")}));
    ASSERT_EQ(chart.status, 0) << chart.err;
    EXPECT_EQ(pdfPages("site.pdf"), 1);
    EXPECT_NE(pdfText("site.pdf", 1, 1).find("Against design speed, D = 20 ft"), std::string::npos);
}

TEST_F(Charts, RefusalsAndFailuresLeaveNoFile)
{
    // A name of no chart format: a usage error.
    const ProgramRun format = cli("chart", With(Site, {"--output", path("site.jpg")}));
    // Status 2 is a usage error: the suffix names no chart format, and no file may appear under
    // that name.
    EXPECT_EQ(format.status, 2);
    EXPECT_FALSE(fs::exists(path("site.jpg")));
    // Without --output there is nowhere to write, also a usage error.
    EXPECT_EQ(cli("chart", Site).status, 2);
    // A negative clear space is refused before any chart is drawn.
    EXPECT_EQ(cli("chart", With(Site, {"--space-behind", "-3", "--output", path("a.svg")})).status, 2);

    // No deflection, no chart; the message says why, as calc's does.
    const ProgramRun none = cli("chart", {"--lanes", "2", "--width", "12", "--offset", "2", "--speed", "60", "--config",
                                          "2-lane-2-way", "--barrier", "--output", path("none.svg")});
    // Status 1 means no deflection was computed.
    EXPECT_EQ(none.status, 1);
    // The reason is printed as a "message:" line, the prefix calc uses on standard error.
    EXPECT_NE(none.err.find("message: Not computed: no pavement type selected"), std::string::npos) << none.err;
    EXPECT_FALSE(fs::exists(path("none.svg")));

    // A folder that is not there: the reason.
    const ProgramRun missing = cli("chart", With(Site, {"--output", path("missing/site.svg")}));
    // Status 3 is a write failure; the message names the path and then the system's reason after
    // ": ", which is not checked here.
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("pcb-deflection-cli chart: The chart could not be written to " +
                               path("missing/site.svg") + ": "),
              std::string::npos)
        << missing.err;
}

// A disk that fills up: the reason, and the chart already there stays as it was.
TEST_F(Charts, FullDiskKeepsTheChartThere)
{
    // A small file system mounted at disk, made to run out of space while the chart is written.
    SmallFileSystem disk(path("disk"), 8);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    // Each format is tried in turn against a file that already holds "earlier".
    for (const std::string name : {"disk/site.svg", "disk/site.png", "disk/site.pdf"}) {
        std::ofstream(path(name)) << "earlier";
        const ProgramRun full = cli("chart", With(Site, {"--output", path(name)}));
        EXPECT_EQ(full.status, 3) << name;
        EXPECT_NE(full.err.find("The chart could not be written to " + path(name) + ": No space left on device."),
                  std::string::npos)
            << full.err;
        // The old file must read back unchanged after the failed write, so the chart may not be
        // written over it in place.
        EXPECT_EQ(read(name), "earlier") << name;
        // Removed so the next format finds the space freed and the name unused.
        fs::remove(path(name));
    }
}

TEST_F(Charts, DesignSheetFollowsAnUnchangedReportPage)
{
    // The date is read before and after each run, so a run across midnight still matches the date
    // printed on the sheet.
    const auto report = [this](const std::string& name, const std::vector<std::string>& more) {
        const QDate before = QDate::currentDate();
        // The project and report options go after the site's, and any extra options after those.
        const ProgramRun calc = cli("calc", With(With(Site, {"--project", "P-17", "--report", path(name)}), more));
        EXPECT_EQ(calc.status, 0) << calc.err;
        return std::pair(before, QDate::currentDate());
    };
    // Three reports from one site: no sheet, a sheet with 40 in of clear space, and a sheet with
    // no clear space.
    report("plain.pdf", {});
    const auto [before, after] = report("sheet.pdf", {"--design-sheet", "--space-behind", "40"});
    report("nospace.pdf", {"--design-sheet"});

    ASSERT_EQ(pdfPages("plain.pdf"), 1);
    ASSERT_EQ(pdfPages("sheet.pdf"), 2);
    // The report page before the sheet must come out word for word as the report without a sheet.
    EXPECT_EQ(pdfText("sheet.pdf", 1, 1), pdfText("plain.pdf", 1, 1));

    const std::string sheet = pdfText("sheet.pdf", 2, 2);
    // rfind at position 0 finds the text only at the start, so the sheet must open with these
    // three lines.
    EXPECT_EQ(sheet.rfind("DESIGN SHEET\nProject Number : P-17\nMaximum deflection = 35.89044 in\n", 0), 0u) << sheet;
    const std::string printedBefore =
        "Printed by pcb-deflection-cli " PCB_VERSION " on " + before.toString(Qt::ISODate).toStdString() + "\n";
    const std::string printedAfter =
        "Printed by pcb-deflection-cli " PCB_VERSION " on " + after.toString(Qt::ISODate).toStdString() + "\n";
    EXPECT_TRUE(sheet.find(printedBefore) != std::string::npos || sheet.find(printedAfter) != std::string::npos)
        << sheet;
    // 40 in of clear space less the deflection of 35.89044 in leaves the 4.109562 in printed as to
    // spare.
    EXPECT_NE(sheet.find("CLEAR SPACE BEHIND THE BARRIER\nClear space = 40 in\nFits: 4.109562 in to spare\n"
                         "Largest design speed that fits: 73 mph\nLargest barrier offset that fits: 18.7 ft\n"),
              std::string::npos)
        << sheet;
    EXPECT_NE(sheet.find("Against barrier offset, Vd = 60 mph"), std::string::npos);
    EXPECT_NE(sheet.find("Checked by:"), std::string::npos);

    // The steps are those of --explain, line for line where a line is wrapped.
    const ProgramRun explain = cli("calc", With(Site, {"--explain"}));
    // The steps are everything after the 19 characters of "Calculation steps:\n" in the --explain
    // output.
    const std::string steps = explain.out.substr(explain.out.find("Calculation steps:\n") + 19);
    // Blanks are removed from both texts, so lines wrapped differently on the sheet still match.
    EXPECT_NE(WithoutBlanks(sheet).find(WithoutBlanks(steps)), std::string::npos) << sheet;

    // Without --space-behind the sheet has no clear-space section under either spelling, but still
    // ends its steps as usual.
    const std::string withoutSpace = pdfText("nospace.pdf", 2, 2);
    EXPECT_EQ(withoutSpace.find("CLEAR SPACE"), std::string::npos);
    EXPECT_EQ(withoutSpace.find("Clear space"), std::string::npos);
    EXPECT_NE(withoutSpace.find("Result rounded to single precision"), std::string::npos);

    // A design sheet is a page of a report.
    EXPECT_EQ(cli("calc", With(Site, {"--design-sheet"})).status, 2);
}

}  // namespace
