// Checks the nine configuration figures against their layouts: file format, grey
// levels, solid and dashed lines, arrows, labels and the median. By default the
// committed files are checked; FIGURES_DIR points the test at a freshly drawn set.

#include "tests/assets/BmpFile.h"

#include <QDir>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

// Which mark an arrow row expects: a straight arrow pointing left or right, or one of the two
// turning marks that arrows() tells apart by which corners hold ink. Q_DECLARE_METATYPE lets it
// serve as a test data column.
enum class Arrow
{
    Left,
    Right,
    TurnUp,
    TurnDown
};
Q_DECLARE_METATYPE(Arrow)

namespace
{

// Inclusive pixel bounds. The default right < left marks the box empty, and add() starts it at the
// first point given, then widens it to cover each later point.
struct Box
{
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    bool empty() const { return right < left; }
    void add(int x, int y)
    {
        if (empty()) {
            *this = {x, y, x, y};
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

// Rows of the divided figures: the upper outer edge's first row and thickness,
// the lane lines and inner edge of the upper carriageway, the inner edge and lane
// lines of the lower one, its outer edge, and the "Median" label's corner.
struct Divided
{
    const char* name;
    int width;
    int height;
    int upperOuter;
    int upperOuterRows;
    std::vector<int> upperLines;
    int upperInner;
    int lowerInner;
    std::vector<int> lowerLines;
    int lowerOuter;
    int labelLeft;
    int labelTop;
};

// One entry per divided figure, M1 to M5. The header, shading, solid line, dashed line, arrow,
// label and median rows are all derived from it. Only M1 has a two-row outer edge and no lane
// lines.
const Divided divided[] = {
    {"M1", 699, 86, 5, 2, {}, 14, 71, {}, 80, 349, 40},
    {"M2", 690, 106, 3, 1, {12}, 22, 82, {92}, 101, 344, 46},
    {"M3", 695, 118, 3, 1, {12, 21}, 29, 86, {95, 104}, 113, 336, 53},
    {"M4", 693, 138, 3, 1, {12, 21, 30}, 38, 97, {106, 115, 124}, 133, 341, 62},
    {"M5", 699, 168, 5, 1, {14, 23, 32, 41}, 49, 117, {126, 135, 144, 153}, 162, 226, 81},
};

// The first and last blank row of each lane between the given boundary rows.
std::vector<std::pair<int, int>> lanes(int firstEdge, const std::vector<int>& lines, int lastEdge)
{
    std::vector<int> bounds{firstEdge};
    bounds.insert(bounds.end(), lines.begin(), lines.end());
    bounds.push_back(lastEdge);
    std::vector<std::pair<int, int>> interiors;
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
        interiors.emplace_back(bounds[i] + 1, bounds[i + 1] - 1);
    return interiors;
}

QString figuresDir()
{
    // An unset or empty FIGURES_DIR falls back to the directory compiled in as
    // COMMITTED_FIGURES_DIR.
    const QString override = qEnvironmentVariable("FIGURES_DIR");
    return override.isEmpty() ? QStringLiteral(COMMITTED_FIGURES_DIR) : override;
}

const BmpFile& figure(const QString& name, const QString& dir = figuresDir())
{
    // Each path is read once per run and kept. The key is the full path, so the committed copy
    // that embedded() reads and a FIGURES_DIR copy with the same name stay apart. A file that
    // failed to load is cached empty as well. References stay valid because std::map does not move
    // its nodes.
    static std::map<QString, BmpFile> cache;
    const QString path = QDir(dir).filePath(name + ".bmp");
    auto found = cache.find(path);
    if (found == cache.end())
        found = cache.emplace(path, BmpFile::read(path)).first;
    return found->second;
}

bool inside(const BmpFile& bmp, int x, int y)
{
    return x >= 0 && y >= 0 && x < bmp.width() && y < bmp.height();
}

// Any pixel that is not pure white counts as ink, so anti-aliased fringes join a component. grey()
// reads only the red channel, which shading() checks is equal to the other two.
bool ink(const BmpFile& bmp, int x, int y)
{
    return inside(bmp, x, y) && bmp.grey(x, y) < 255;
}

bool dark(const BmpFile& bmp, int x, int y)
{
    // A stricter test than ink, used for dashes, so that a faint fringe between two dashes does
    // not merge them into one run.
    return inside(bmp, x, y) && bmp.grey(x, y) < 128;
}

// The run of pure black pixels on row y through column x, or an empty box.
Box blackRun(const BmpFile& bmp, int x, int y)
{
    // Only a grey of exactly 0 counts, so the run stops at the first anti-aliased pixel. A seed
    // that is not black gives an empty box, which solidLines() reports as no line on that row.
    Box run;
    if (!inside(bmp, x, y) || bmp.grey(x, y) != 0)
        return run;
    int from = x;
    int to = x;
    while (inside(bmp, from - 1, y) && bmp.grey(from - 1, y) == 0)
        --from;
    while (inside(bmp, to + 1, y) && bmp.grey(to + 1, y) == 0)
        ++to;
    return {from, y, to, y};
}

// Bounding box of the inked pixels, 8-connected, reachable from the seed.
Box component(const BmpFile& bmp, int seedX, int seedY)
{
    Box box;
    if (!ink(bmp, seedX, seedY))
        return box;
    // Indexed as y * width + x. Only pixels that pass ink() are indexed, and those lie inside the
    // image.
    std::vector<bool> seen(static_cast<std::size_t>(bmp.width() * bmp.height()));
    std::vector<std::pair<int, int>> todo{{seedX, seedY}};
    seen[static_cast<std::size_t>(seedY * bmp.width() + seedX)] = true;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        box.add(x, y);
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (!ink(bmp, nx, ny))
                    continue;
                const auto index = static_cast<std::size_t>(ny * bmp.width() + nx);
                if (!seen[index]) {
                    seen[index] = true;
                    todo.emplace_back(nx, ny);
                }
            }
        }
    }
    return box;
}

// Bounding box of all inked pixels in a region.
Box inkIn(const BmpFile& bmp, const Box& region)
{
    // ink() is false outside the image, so a region may reach past the border; those pixels count
    // as blank.
    Box box;
    for (int y = region.top; y <= region.bottom; ++y) {
        for (int x = region.left; x <= region.right; ++x) {
            if (ink(bmp, x, y))
                box.add(x, y);
        }
    }
    return box;
}

// Counts ink in the inclusive rectangle. Column checks pass x0 == x1 and row checks pass y0 == y1.
int inkCount(const BmpFile& bmp, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x)
            count += ink(bmp, x, y) ? 1 : 0;
    }
    return count;
}

// Returned as UTF-8 bytes so that it can be handed to QVERIFY2 as the failure message.
QByteArray describe(const Box& box)
{
    return QStringLiteral("ink at x %1..%2, y %3..%4")
        .arg(box.left)
        .arg(box.right)
        .arg(box.top)
        .arg(box.bottom)
        .toUtf8();
}

// One row named after the figure. embedded_data() reuses header_data(), so both tests run over
// these same nine rows.
void addSize(const char* name, int width, int height)
{
    QTest::newRow(name) << QString(name) << width << height;
}

}  // namespace

class FigureGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void header_data();
    void header();
    void shading_data();
    void shading();
    void embedded_data();
    void embedded();
    void solidLines_data();
    void solidLines();
    void dashedLines_data();
    void dashedLines();
    void arrows_data();
    void arrows();
    void labels_data();
    void labels();
    void median_data();
    void median();
    void callout();
};

// The four undivided figures have fixed sizes; the five divided ones take theirs from the table.
void FigureGeometryTest::header_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    addSize("Pic1", 687, 75);
    addSize("Pic2", 342, 211);
    addSize("Pic3", 347, 321);
    addSize("Pic4", 354, 372);
    for (const Divided& m : divided)
        addSize(m.name, m.width, m.height);
}

void FigureGeometryTest::header()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    const BmpFile& bmp = figure(name);
    // The message is the full path, so a missing file shows where it was looked for.
    QVERIFY2(bmp.loaded(), qPrintable(QDir(figuresDir()).filePath(name + ".bmp")));
    // Checked before any field is read, since every field lies in the 54-byte header.
    QVERIFY(bmp.fileSize() >= 54);
    QCOMPARE(bmp.signature(), QByteArray("BM"));
    QCOMPARE(bmp.width(), width);
    QCOMPARE(bmp.height(), height);  // positive: rows stored bottom-up
    // Pic1 is 687 wide: 687 * 3 = 2061 bytes, padded to 2064 per row, times 75 rows gives 154800
    // pixel bytes and a 154854-byte file.
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(bmp.rowStride() * height);
    // Nothing besides the header and the pixels: no colour table and no trailing bytes.
    QCOMPARE(bmp.fileSize(), qsizetype(54 + pixelBytes));
    QCOMPARE(bmp.field(2, 4), 54 + pixelBytes);
    QCOMPARE(bmp.field(6, 4), 0u);    // reserved
    QCOMPARE(bmp.field(10, 4), 54u);  // pixel data offset
    QCOMPARE(bmp.field(14, 4), 40u);  // BITMAPINFOHEADER
    QCOMPARE(bmp.field(26, 2), 1u);   // planes
    QCOMPARE(bmp.field(28, 2), 24u);  // bits per pixel
    QCOMPARE(bmp.field(30, 4), 0u);   // uncompressed
    QCOMPARE(bmp.field(34, 4), pixelBytes);
    QCOMPARE(bmp.field(38, 4), 0u);  // horizontal resolution
    QCOMPARE(bmp.field(42, 4), 0u);  // vertical resolution
    QCOMPARE(bmp.field(46, 4), 0u);  // colours used
    QCOMPARE(bmp.field(50, 4), 0u);  // important colours
    QVERIFY(bmp.paddingIsZero());
}

// Pic1 and the divided figures must carry anti-aliased greys. Pic2 to Pic4 must hold only pure
// black and white.
void FigureGeometryTest::shading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("blackAndWhite");
    QTest::newRow("Pic1") << "Pic1" << false;
    QTest::newRow("Pic2") << "Pic2" << true;
    QTest::newRow("Pic3") << "Pic3" << true;
    QTest::newRow("Pic4") << "Pic4" << true;
    for (const Divided& m : divided)
        QTest::newRow(m.name) << QString(m.name) << false;
}

void FigureGeometryTest::shading()
{
    QFETCH(QString, name);
    QFETCH(bool, blackAndWhite);
    const BmpFile& bmp = figure(name);
    QVERIFY(bmp.loaded());
    int greys = 0;
    for (int y = 0; y < bmp.height(); ++y) {
        for (int x = 0; x < bmp.width(); ++x) {
            const int blue = bmp.channel(x, y, 0);
            QVERIFY2(blue == bmp.channel(x, y, 1) && blue == bmp.channel(x, y, 2),
                     qPrintable(QStringLiteral("colour at %1,%2").arg(x).arg(y)));
            // Counts pixels that are neither 0 nor 255; the check above has already made every
            // pixel neutral, with blue, green and red equal.
            greys += blue != 0 && blue != 255 ? 1 : 0;
        }
    }
    if (blackAndWhite)
        QCOMPARE(greys, 0);
    else
        QVERIFY2(greys > 0, "no anti-aliasing");
}

void FigureGeometryTest::embedded_data()
{
    header_data();
}

void FigureGeometryTest::embedded()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    // The copy built into the program's resources, loaded through QImage. It is compared pixel by
    // pixel with the committed file, which is always taken from COMMITTED_FIGURES_DIR whatever
    // FIGURES_DIR says.
    const QImage image(":/figures/" + name + ".bmp");
    QCOMPARE(image.size(), QSize(width, height));
    const BmpFile& committed = figure(name, QStringLiteral(COMMITTED_FIGURES_DIR));
    QVERIFY(committed.loaded());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            QCOMPARE(qGray(image.pixel(x, y)), int(committed.grey(x, y)));
    }
}

// Each row is a black line spanning x0..x1 on rows y0..y1; tolerance is how many columns each end
// may stray.
void FigureGeometryTest::solidLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("tolerance");
    const auto add = [](const char* name, int y0, int y1, int x0, int x1, int tolerance = 0) {
        QTest::addRow("%s y %d", name, y0) << QString(name) << y0 << y1 << x0 << x1 << tolerance;
    };
    add("Pic1", 31, 31, 7, 666);
    add("Pic1", 45, 46, 7, 666);
    add("Pic1", 59, 60, 7, 666);
    for (const int y : {43, 92, 144, 191})
        add("Pic2", y, y, 25, 317);
    for (const int y : {40, 158, 170, 304})
        add("Pic3", y, y, 25, 317);
    add("Pic4", 42, 42, 28, 320);
    add("Pic4", 171, 171, 33, 325);
    add("Pic4", 247, 247, 34, 327);
    add("Pic4", 360, 360, 32, 324);
    // "About x 4 to about x 693": ending six pixels short of the right edge, as
    // 693 does in the two widest figures.
    for (const Divided& m : divided) {
        const int right = m.width - 6;
        // The upper outer edge is the only one whose thickness varies: M1's covers rows 5 and 6,
        // the others one row.
        add(m.name, m.upperOuter, m.upperOuter + m.upperOuterRows - 1, 4, right, 2);
        add(m.name, m.upperInner, m.upperInner, 4, right, 2);
        add(m.name, m.lowerInner, m.lowerInner, 4, right, 2);
        add(m.name, m.lowerOuter, m.lowerOuter, 4, right, 2);
    }
}

void FigureGeometryTest::solidLines()
{
    QFETCH(QString, name);
    QFETCH(int, y0);
    QFETCH(int, y1);
    QFETCH(int, x0);
    QFETCH(int, x1);
    QFETCH(int, tolerance);
    const BmpFile& bmp = figure(name);
    QVERIFY(bmp.loaded());
    // Each run is grown from the midpoint, so a gap anywhere along the line shortens the run and
    // fails the end check.
    const int middle = (x0 + x1) / 2;
    for (int y = y0; y <= y1; ++y) {
        const Box run = blackRun(bmp, middle, y);
        QVERIFY2(!run.empty(), qPrintable(QStringLiteral("no line on row %1").arg(y)));
        QVERIFY2(std::abs(run.left - x0) <= tolerance && std::abs(run.right - x1) <= tolerance, describe(run));
    }
    // The line is exactly as thick as stated.
    for (const int y : {y0 - 1, y1 + 1}) {
        const Box run = blackRun(bmp, middle, y);
        // A neighbouring row may hold black at the midpoint, but only as a short run: for Pic1's
        // 7..666 line, right minus left must stay below (666 - 7) / 2 = 329.
        QVERIFY2(run.empty() || run.right - run.left < (x1 - x0) / 2,
                 qPrintable(QStringLiteral("row %1 is part of the line").arg(y)));
    }
}

void FigureGeometryTest::dashedLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("firstStart");  // -1: not fixed
    QTest::addColumn<int>("firstEnd");
    QTest::addColumn<double>("origin");  // where the pattern's first dash would start
    QTest::addColumn<double>("period");
    QTest::addColumn<int>("minLength");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("minCount");
    QTest::addColumn<int>("maxCount");
    // Every undivided row shares firstEnd 34, origin 25, period 37, ten-pixel dashes and exactly
    // eight of them; only y and firstStart differ.
    const auto undivided = [](const char* name, int y, int firstStart) {
        QTest::addRow("%s y %d", name, y)
            << QString(name) << y << firstStart << 34 << 25.0 << 37.0 << 10 << 10 << 8 << 8;
    };
    undivided("Pic2", 99, 25);
    undivided("Pic2", 137, 25);
    undivided("Pic3", 98, 25);
    undivided("Pic3", 234, 25);
    for (const int y : {105, 184, 234, 299})
        undivided("Pic4", y, 30);
    for (const Divided& m : divided) {
        std::vector<int> rows = m.upperLines;
        rows.insert(rows.end(), m.lowerLines.begin(), m.lowerLines.end());
        for (const int y : rows) {
            // Divided rows leave the first dash free (-1) and expect 31 to 33 dashes of 5 or 6
            // pixels, one every 21.3 pixels.
            QTest::addRow("%s y %d", m.name, y)
                << QString(m.name) << y << -1 << -1 << 0.0 << 21.3 << 5 << 6 << 31 << 33;
        }
    }
}

void FigureGeometryTest::dashedLines()
{
    QFETCH(QString, name);
    QFETCH(int, y);
    QFETCH(int, firstStart);
    QFETCH(int, firstEnd);
    QFETCH(double, origin);
    QFETCH(double, period);
    QFETCH(int, minLength);
    QFETCH(int, maxLength);
    QFETCH(int, minCount);
    QFETCH(int, maxCount);
    const BmpFile& bmp = figure(name);
    QVERIFY(bmp.loaded());

    std::vector<Box> dashes;
    // Dashes are maximal runs of dark pixels on row y: a dark pixel starts a new dash unless the
    // column before it ended the last one.
    for (int x = 0; x < bmp.width(); ++x) {
        if (dark(bmp, x, y) && (dashes.empty() || dashes.back().right != x - 1))
            dashes.push_back({x, y, x, y});
        else if (dark(bmp, x, y))
            dashes.back().right = x;
    }
    QVERIFY2(int(dashes.size()) >= minCount && int(dashes.size()) <= maxCount,
             qPrintable(QStringLiteral("%1 dashes").arg(dashes.size())));
    // The first dash is checked only here. With firstStart -1, its left column becomes the origin
    // in place of the row's 0.0.
    if (firstStart >= 0) {
        QCOMPARE(dashes.front().left, firstStart);
        QCOMPARE(dashes.front().right, firstEnd);
    } else {
        origin = dashes.front().left;
    }
    // Rounded pattern positions may differ from the exact ones by half a pixel,
    // plus half a pixel for an origin read from the first, rounded dash.
    const double slack = firstStart >= 0 ? 0.5 : 1.0;
    // The loop starts at the second dash. With origin 25 and period 37, dash 2 must start within
    // 0.5 of 99, so only at column 99. For a divided row starting at 4, dash 3 expects 4 + 63.9 =
    // 67.9, so column 67 or 68 passes.
    for (std::size_t k = 1; k < dashes.size(); ++k) {
        const Box& dash = dashes[k];
        const int length = dash.right - dash.left + 1;
        QVERIFY2(length >= minLength && length <= maxLength, describe(dash));
        QVERIFY2(std::abs(dash.left - (origin + double(k) * period)) <= slack, describe(dash));
    }
}

void FigureGeometryTest::arrows_data()
{
    // The box is the arrow's own, or for `height` > 0 the lane in which an arrow of
    // that height sits centred (height -1: any height that fits the lane).
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<Arrow>("kind");
    const auto add = [](const char* name, int x0, int y0, int x1, int y1, Arrow kind, int height = 0,
                        int tolerance = 0) {
        QTest::addRow("%s x %d y %d", name, x0, y0)
            << QString(name) << x0 << y0 << x1 << y1 << height << tolerance << kind;
    };
    // Pic1's arrows take height -1: only their columns, their fit inside the lane box and their
    // centring are checked.
    for (const auto& [x0, x1] : {std::pair{162, 198}, std::pair{507, 544}}) {
        add("Pic1", x0, 32, x1, 44, Arrow::Left, -1);
        add("Pic1", x0, 47, x1, 58, Arrow::Right, -1);
    }
    add("Pic2", 145, 58, 182, 77, Arrow::Left);
    add("Pic2", 145, 159, 182, 178, Arrow::Right);
    add("Pic2", 104, 104, 134, 127, Arrow::TurnUp);
    add("Pic2", 197, 106, 227, 129, Arrow::TurnDown);
    add("Pic3", 146, 57, 185, 75, Arrow::Left);
    add("Pic3", 146, 117, 185, 135, Arrow::Left);
    add("Pic3", 155, 191, 194, 209, Arrow::Right);
    add("Pic3", 155, 260, 194, 278, Arrow::Right);
    add("Pic4", 159, 61, 196, 79, Arrow::Left);
    add("Pic4", 163, 128, 200, 146, Arrow::Left);
    add("Pic4", 165, 261, 202, 279, Arrow::Right);
    add("Pic4", 166, 322, 204, 341, Arrow::Right);
    add("Pic4", 131, 196, 160, 218, Arrow::TurnUp);
    add("Pic4", 211, 198, 241, 220, Arrow::TurnDown);
    // One arrow per lane at each end of a carriageway, 5 pixels high.
    for (const Divided& m : divided) {
        // Lanes start below the outer edge's last row, so M1's two-row edge does not count as
        // lane.
        const int upperOuterLast = m.upperOuter + m.upperOuterRows - 1;
        for (const auto& [top, bottom] : lanes(upperOuterLast, m.upperLines, m.upperInner)) {
            // Each lane gets two rows: left-pointing at x 15..45 and 621..651 in the upper
            // carriageway, right-pointing at 46..75 and 652..681 in the lower one, each end
            // allowed 3 columns of slack.
            add(m.name, 15, top, 45, bottom, Arrow::Left, 5, 3);
            add(m.name, 621, top, 651, bottom, Arrow::Left, 5, 3);
        }
        for (const auto& [top, bottom] : lanes(m.lowerInner, m.lowerLines, m.lowerOuter)) {
            add(m.name, 46, top, 75, bottom, Arrow::Right, 5, 3);
            add(m.name, 652, top, 681, bottom, Arrow::Right, 5, 3);
        }
    }
}

void FigureGeometryTest::arrows()
{
    QFETCH(QString, name);
    QFETCH(int, x0);
    QFETCH(int, y0);
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, height);
    QFETCH(int, tolerance);
    QFETCH(Arrow, kind);
    const BmpFile& bmp = figure(name);
    QVERIFY(bmp.loaded());

    Box found;
    // Seeds are tried row by row across only the middle third of the box's width; for Pic2's
    // 145..182 that is x 157..170. The first seed that is ink gives its whole 8-connected
    // component as the arrow.
    for (int y = y0; y <= y1 && found.empty(); ++y) {
        for (int x = x0 + (x1 - x0) / 3; x <= x1 - (x1 - x0) / 3 && found.empty(); ++x)
            found = component(bmp, x, y);
    }
    QVERIFY2(!found.empty(), "no arrow");
    QVERIFY2(std::abs(found.left - x0) <= tolerance && std::abs(found.right - x1) <= tolerance, describe(found));
    // Height 0 means the box is the arrow's own, each edge within tolerance. Otherwise the arrow
    // must lie inside the lane, with its top plus bottom within 3 of the lane's: for M2's lane
    // 4..11 (sum 15), an arrow on rows 5..9 (sum 14) passes. A positive height must also match
    // within one row.
    if (height == 0) {
        QVERIFY2(std::abs(found.top - y0) <= tolerance && std::abs(found.bottom - y1) <= tolerance, describe(found));
    } else {
        QVERIFY2(found.top >= y0 && found.bottom <= y1, describe(found));
        QVERIFY2(std::abs((found.top + found.bottom) - (y0 + y1)) <= 3, describe(found));
        if (height > 0)
            QVERIFY2(std::abs(found.bottom - found.top + 1 - height) <= 1, describe(found));
    }

    const int middleX = (found.left + found.right) / 2;
    const int middleY = (found.top + found.bottom) / 2;
    switch (kind) {
    case Arrow::Left:
    case Arrow::Right: {
        // The head, the tallest part, lies on the side the arrow points to.
        int tallest = found.left;
        int tallestCount = -1;
        for (int x = found.left; x <= found.right; ++x) {
            const int count = inkCount(bmp, x, found.top, x, found.bottom);
            if (count > tallestCount) {
                tallest = x;
                tallestCount = count;
            }
        }
        QVERIFY(kind == Arrow::Left ? tallest < middleX : tallest > middleX);
        break;
    }
    case Arrow::TurnUp:
        // Tail in from the left along the bottom; head at the top, on the right.
        QVERIFY(inkCount(bmp, found.left, found.top, found.left, middleY) == 0);
        QVERIFY(inkCount(bmp, found.left, middleY + 1, found.left, found.bottom) > 0);
        QVERIFY(inkCount(bmp, found.left, found.top, middleX, found.top) == 0);
        QVERIFY(inkCount(bmp, middleX + 1, found.top, found.right, found.top) > 0);
        break;
    case Arrow::TurnDown:
        // The same mark turned half a circle.
        QVERIFY(inkCount(bmp, found.right, middleY, found.right, found.bottom) == 0);
        QVERIFY(inkCount(bmp, found.right, found.top, found.right, middleY - 1) > 0);
        QVERIFY(inkCount(bmp, middleX, found.bottom, found.right, found.bottom) == 0);
        QVERIFY(inkCount(bmp, found.left, found.bottom, middleX - 1, found.bottom) > 0);
        break;
    }
}

// Each box is the expected extent of the text's ink. The Median boxes are 30 by 8 pixels at the
// table's labelLeft and labelTop; M5 has one more label further right.
void FigureGeometryTest::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("x0");
    QTest::addColumn<int>("y0");
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    const auto add = [](const char* row, const char* name, int x0, int y0, int x1, int y1) {
        QTest::newRow(row) << QString(name) << x0 << y0 << x1 << y1;
    };
    add("Pic1 title", "Pic1", 282, 14, 395, 26);
    add("Pic2 title", "Pic2", 36, 12, 297, 27);
    add("Pic3 title", "Pic3", 35, 9, 297, 24);
    add("Pic4 title", "Pic4", 44, 13, 305, 28);
    for (const Divided& m : divided) {
        QTest::addRow("%s Median", m.name)
            << QString(m.name) << m.labelLeft << m.labelTop << m.labelLeft + 29 << m.labelTop + 7;
    }
    add("M5 Multilane Divided", "M5", 406, 78, 476, 85);
}

void FigureGeometryTest::labels()
{
    QFETCH(QString, name);
    QFETCH(int, x0);
    QFETCH(int, y0);
    QFETCH(int, x1);
    QFETCH(int, y1);
    const BmpFile& bmp = figure(name);
    QVERIFY(bmp.loaded());
    // The text fills its box to within 2 pixels, and nothing is drawn in the ring
    // just beyond that margin: neither a glyph running over nor a stroke touching.
    constexpr int margin = 2;
    // The search area is the box grown by margin on each side. The ink found must reach within
    // margin of all four edges, so text that is too small or shifted fails.
    const Box found = inkIn(bmp, {x0 - margin, y0 - margin, x1 + margin, y1 + margin});
    QVERIFY2(!found.empty(), "no text");
    QVERIFY2(found.left <= x0 + margin && found.right >= x1 - margin && found.top <= y0 + margin &&
                 found.bottom >= y1 - margin,
             describe(found));
    constexpr int ring = margin + 1;
    // Counting one pixel further out must add nothing: any ink exactly 3 pixels from the box, such
    // as a line touching the text, raises the count.
    QCOMPARE(inkCount(bmp, x0 - ring, y0 - ring, x1 + ring, y1 + ring),
             inkCount(bmp, x0 - margin, y0 - margin, x1 + margin, y1 + margin));
}

void FigureGeometryTest::median_data()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < std::size(divided); ++i)
        QTest::newRow(divided[i].name) << int(i);
}

void FigureGeometryTest::median()
{
    QFETCH(int, index);
    const Divided& m = divided[index];
    const BmpFile& bmp = figure(m.name);
    QVERIFY(bmp.loaded());

    // A break mark about 5 by 19 pixels just left of the label, above and below it;
    // a width of 4 or more tells a wave from a straight stroke.
    const Box above = inkIn(bmp, {m.labelLeft - 9, m.upperInner + 1, m.labelLeft - 1, m.labelTop - 1});
    const Box below = inkIn(bmp, {m.labelLeft - 9, m.labelTop + 8, m.labelLeft - 1, m.lowerInner - 1});
    for (const Box& mark : {above, below}) {
        QVERIFY2(!mark.empty(), "no break mark");
        const int width = mark.right - mark.left + 1;
        const int height = mark.bottom - mark.top + 1;
        QVERIFY2(width >= 4 && width <= 7 && height >= 17 && height <= 21, describe(mark));
        // Also keeps each mark's right side within 4 columns of the label.
        QVERIFY2(mark.right >= m.labelLeft - 4, describe(mark));
    }
    QVERIFY(above.bottom < m.labelTop);
    QVERIFY(below.top > m.labelTop + 7);

    // Apart from the label and its marks (and the callout of the five-lane figure)
    // the median is blank: no carriageway drawing spills into it.
    const bool callout = m.name == QStringLiteral("M5");
    for (int y = m.upperInner + 1; y < m.lowerInner; ++y) {
        for (int x = 0; x < bmp.width(); ++x) {
            // Between the inner edges every column is checked except labelLeft - 10 .. labelLeft +
            // 32 and, for M5 only, x 340..480, which also holds its second label.
            const bool label = x >= m.labelLeft - 10 && x <= m.labelLeft + 32;
            const bool calloutArea = callout && x >= 340 && x <= 480;
            if (!label && !calloutArea)
                QVERIFY2(!ink(bmp, x, y), qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        }
    }
}

void FigureGeometryTest::callout()
{
    const BmpFile& bmp = figure("M5");
    QVERIFY(bmp.loaded());
    // int() truncates, which for these positive coordinates takes the column to the left; reach 1
    // is a 3 by 3 window.
    const auto inkNear = [&bmp](double x, double y, int reach) {
        return inkCount(bmp, int(x) - reach, int(y) - reach, int(x) + reach, int(y) + reach) > 0;
    };
    // A leader from the label's left end to the fork.
    for (int x = 389; x <= 400; ++x)
        QVERIFY2(inkNear(x, 81, 1), qPrintable(QStringLiteral("leader gap at x %1").arg(x)));
    QVERIFY(inkNear(387, 81, 1));
    // From the fork, one line up-left and one down-left, each ending in a head.
    const QPointF fork(387, 81);
    for (const QPointF tip : {QPointF(350, 52), QPointF(352, 112)}) {
        QVERIFY(inkNear(tip.x(), tip.y(), 2));
        // The points a quarter, a half and three quarters of the way along each line must each
        // have ink in their 3 by 3 window.
        for (const double t : {0.25, 0.5, 0.75}) {
            const QPointF on = fork + (tip - fork) * t;
            QVERIFY2(inkNear(on.x(), on.y(), 1),
                     qPrintable(QStringLiteral("line gap at %1,%2").arg(on.x()).arg(on.y())));
        }
        // nearTip lies 4 pixels from the tip toward the fork. For the upper line, the length is
        // about 47.0, so nearTip is about (353.1, 54.5) and middle is (368.5, 66.5). A head must
        // put more ink in nearTip's 5 by 5 window than the line puts in the same window at its
        // middle.
        const QPointF nearTip = tip + (fork - tip) * (4.0 / QLineF(tip, fork).length());
        const QPointF middle = (tip + fork) / 2;
        QVERIFY2(inkCount(bmp, int(nearTip.x()) - 2, int(nearTip.y()) - 2, int(nearTip.x()) + 2, int(nearTip.y()) + 2) >
                     inkCount(bmp, int(middle.x()) - 2, int(middle.y()) - 2, int(middle.x()) + 2, int(middle.y()) + 2),
                 "no arrowhead");
    }
}

// Runs under a QCoreApplication; the bitmap reads and QImage loading need no GUI.
QTEST_GUILESS_MAIN(FigureGeometryTest)
#include "FigureGeometryTest.moc"
