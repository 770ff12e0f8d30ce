/*
 * Tests the pages CorridorPages lays out from a corridor summary: the first page's summary lines
 * and chart, the wording of the largest-deflection line, a long site table continued over later
 * pages, and cells too wide for their column. The helpers build summaries of identical sites, so
 * each test changes only what it checks. They also reduce a page to its text strings, so lines can
 * be looked up by exact match.
 */
#include "corridor/CorridorPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Printable width, height and landscape flag, in the same units as the chart boxes and text
// baselines the tests compare against them.
constexpr PrintableArea A4{203, 290, false};
constexpr PrintableArea A3Landscape{413, 290, true};

// Builds one computable site whose station text and place agree: row 3 gives "3+00" at 300. Every
// site gets the same deflection, so all of them tie for largest unless a test changes one.
CorridorSite Site(std::size_t row, std::string notes = {})
{
    CorridorSite site;
    site.row = row;
    site.station = std::to_string(row) + "+00";
    site.place = row * 100.0;
    site.site = "S" + std::to_string(row);
    site.lanes = "2";
    site.width = "12";
    site.offset = "2";
    site.speed = "60";
    site.configuration = "2 Lane 2 Way";
    site.pavement = "Asphalt";
    site.deflection = "35.89044";
    site.deflectionValue = 35.89044;
    site.notes = std::move(notes);
    return site;
}

// Rows are numbered from 1, and every fifth row carries the given note (rows 5, 10, …).
// OrderAndCount runs once the sites are filled in, so the returned summary is already ordered and
// counted.
CorridorSummary Summary(std::size_t count, const std::string& everyFifthNote = {})
{
    CorridorSummary summary;
    summary.project = "P-17";
    summary.fileName = "sites.csv";
    summary.stationColumn = true;
    for (std::size_t row = 1; row <= count; ++row)
        summary.sites.push_back(Site(row, row % 5 == 0 ? everyFifthNote : std::string()));
    OrderAndCount(summary);
    return summary;
}

std::vector<std::string> Texts(const PageDescription& page)
{
    std::vector<std::string> texts;
    // Keeps only the strings, in page order, dropping each run's position.
    for (const TextRun& run : page.texts)
        texts.push_back(run.text);
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    // Exact whole-string match; a line that only contains the text does not count.
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(CorridorPagesTest, FirstPageCountsAndHoldsTheChart)
{
    CorridorSummary summary = Summary(3);
    summary.sites[1].deflection = "41.5";
    summary.sites[1].deflectionValue = 41.5;
    // Called again after the edit, so the largest-deflection line reflects 41.5 and not the shared
    // 35.89044.
    OrderAndCount(summary);
    const PageDescription first = CorridorPages(summary, A4).page(0);
    const auto texts = Texts(first);
    EXPECT_TRUE(Has(texts, "Project Number :  P-17"));
    EXPECT_TRUE(Has(texts, "File: sites.csv"));
    EXPECT_TRUE(Has(texts, "Sites: 3 (3 computed, 0 not computed)"));
    EXPECT_TRUE(Has(texts, "Largest deflection: 41.5 in at station 2+00 (S2)"));
    ASSERT_TRUE(first.chart);
    // The chart box must lie wholly inside the printable area, both across and down.
    EXPECT_LE(first.chart->x + first.chart->width, A4.width);
    EXPECT_LE(first.chart->y + first.chart->height, A4.height);
}

TEST(CorridorPagesTest, LargestSharedBySeveralNamesThreeAndCountsTheRest)
{
    // Returns the first text on page one that starts with "Largest", or an empty string if there
    // is none.
    const auto line = [](std::size_t count) {
        for (const std::string& text : Texts(CorridorPages(Summary(count), A3Landscape).page(0))) {
            if (text.starts_with("Largest"))
                return text;
        }
        return std::string();
    };
    // With two tied sites both are named, joined by "and". With five, the first three are named
    // and the other 5 − 3 = 2 are counted.
    EXPECT_EQ(line(2), "Largest deflection: 35.89044 in at station 1+00 (S1) and station 2+00 (S2)");
    EXPECT_EQ(line(5), "Largest deflection: 35.89044 in at station 1+00 (S1), station 2+00 (S2), station 3+00 (S3) "
                       "and 2 more sites");
}

TEST(CorridorPagesTest, LongTablesContinueWithTheHeaderAndTheirOwnFootnotes)
{
    const std::string note = "Design Speed (Vd): 85 mph lies beyond the tables' 30 to 80 mph; the deflection is "
                             "extrapolated.";
    // 250 sites put 50 copies of the one note on the table, so every continued page holds at most
    // one distinct note.
    const CorridorSummary summary = Summary(250, note);
    const CorridorPages pages(summary, A4);
    ASSERT_GT(pages.count(), 3U);
    std::size_t next = 0;
    // Starts at 1: only the continuation pages after the first are checked.
    for (std::size_t index = 1; index < pages.count(); ++index) {
        const PageDescription page = pages.page(index);
        const auto texts = Texts(page);
        EXPECT_TRUE(Has(texts, "Station")) << index;
        EXPECT_TRUE(Has(texts, "Deflection")) << index;
        // Page numbers are 1-based, so index 1 is "Page 2 of N".
        EXPECT_TRUE(Has(texts, "Page " + std::to_string(index + 1) + " of " + std::to_string(pages.count())));
        // The rows go on in station order from page to page.
        for (const std::string& text : texts) {
            // next walks the sites in order and advances only when the expected station text
            // appears. std::min keeps the index inside the vector once the last site has been
            // matched.
            if (text == summary.sites[std::min(next, summary.sites.size() - 1)].station)
                ++next;
        }
        // One footnote per distinct note, under the mark 1.
        EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const std::string& t) { return t.starts_with("1  "); }),
                  1);
        // The largest baseline on the page must still fall within the printable height.
        double lowest = 0;
        for (const TextRun& run : page.texts)
            lowest = std::max(lowest, run.baseline);
        EXPECT_LT(lowest, A4.height) << index;
        // No cell on these pages was cut short.
        EXPECT_TRUE(page.shortened.empty());
    }
    EXPECT_EQ(next, summary.sites.size());
}

TEST(CorridorPagesTest, CellsTooLongEndInAnEllipsis)
{
    CorridorSummary summary = Summary(1);
    // 80 characters, too wide for the site column; with a single site, page 1 is the table page.
    summary.sites[0].site = std::string(80, 'W');
    const PageDescription table = CorridorPages(summary, A4).page(1);
    // The shortened list names the kind of text that was cut, and the cut cell ends in U+2026.
    EXPECT_EQ(table.shortened, std::vector<std::string>{"Table cell"});
    const auto texts = Texts(table);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.ends_with("\u2026"); }));
}

}  // namespace
