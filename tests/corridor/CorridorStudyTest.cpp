/*
 * Runs corridor studies over a shared CSV file and hand-written ones. It checks that the results
 * the study writes match the batch pipeline's for the same file, and that the summary holds its
 * sites in station order with their cells, notes and counts. It also checks that the chart drawn
 * from the summary puts each mark at the right station and value. Study wraps RunCorridorStudy and
 * returns both the written results and the summary, and ResultsBySite reads those results back so
 * each site's texts can be compared. ValueAt maps a chart position back to axis values, which the
 * chart tests rely on.
 */
#include "corridor/CorridorStudy.h"
#include "corridor/CorridorChart.h"

#include "batch/BatchPipeline.h"
#include "batch/CsvReader.h"
#include "tests/support/CorridorFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The same corridor as a German spreadsheet saves it.
std::string CommaFile(std::string text)
{
    // Every comma becomes a semicolon, which changes the field separator. The study then writes
    // its decimals with a comma, as the decimalSeparator checks below show.
    std::replace(text.begin(), text.end(), ',', ';');
    return text;
}

// The batch's own results for a file, through its pipeline.
std::string BatchResults(const std::string& file)
{
    std::istringstream in(file);
    BatchPipeline pipeline;
    // Holds the file with empty options and settings, the same defaults Study passes.
    const auto held = pipeline.hold(in, {}, {});
    EXPECT_TRUE(held);
    std::ostringstream out;
    // Writes the held results to the string the caller compares against the study's own output.
    EXPECT_TRUE(pipeline.writeTo(out, held.value()));
    return out.str();
}

// Each site's deflection and fits as the results say them.
std::map<std::string, std::pair<std::string, std::string>> ResultsBySite(const std::string& results)
{
    std::istringstream in(results);
    CsvReader reader(in);
    std::vector<std::string_view> fields;
    // The first record is the header; its fields fix the column indices used for every later row.
    reader.next(fields);
    const auto column = [&](std::string_view name) {
        // Index of the named column, or fields.size() if the header lacks it.
        return static_cast<std::size_t>(std::find(fields.begin(), fields.end(), name) - fields.begin());
    };
    const std::size_t site = column("site");
    const std::size_t deflection = column("deflection");
    const std::size_t fits = column("fits");
    std::map<std::string, std::pair<std::string, std::string>> bySite;
    // Keyed by site name, so a later row with the same name replaces an earlier one.
    while (reader.next(fields))
        bySite[std::string(fields[site])] = {std::string(fields[deflection]), std::string(fields[fits])};
    return bySite;
}

// Both outputs of one study: the CSV text it wrote and the summary it built.
struct Studied
{
    std::string results;
    CorridorSummary summary;
};

Studied Study(const std::string& file, StationUnit unit = StationUnit::Feet)
{
    std::istringstream in(file);
    std::ostringstream results;
    std::vector<CorridorProgress> progress;
    // Passes the station unit, project number and file name. The callback keeps every progress
    // report, so the test can require that at least one arrived.
    auto study = RunCorridorStudy(in, results, {}, {unit, "P-17", "sites.csv"},
                                  [&progress](const CorridorProgress& p) { progress.push_back(p); });
    EXPECT_TRUE(study);
    EXPECT_FALSE(progress.empty());
    // A failed study yields an empty summary, so the calling test goes on to report its own
    // mismatches.
    return {results.str(), study ? study.value().summary : CorridorSummary{}};
}

std::vector<std::string> SitesInOrder(const CorridorSummary& summary)
{
    std::vector<std::string> names;
    for (const CorridorSite& site : summary.sites)
        names.push_back(site.site);
    return names;
}

TEST(CorridorStudyTest, ResultsAreTheBatchsAndTheTableIsInStationOrder)
{
    // Runs each check on both separators, so neither the results nor the ordering may depend on
    // the field separator.
    for (const std::string& file : {CorridorFile, CommaFile(CorridorFile)}) {
        const Studied studied = Study(file);
        EXPECT_EQ(studied.results, BatchResults(file));
        const CorridorSummary& summary = studied.summary;
        // Ties keep the file's order; the station that cannot be read comes last.
        EXPECT_EQ(SitesInOrder(summary), (std::vector<std::string>{"A", "F", "E", "B", "G", "C", "D"}));
        const auto bySite = ResultsBySite(studied.results);
        for (const CorridorSite& site : summary.sites) {
            EXPECT_EQ(site.deflection, bySite.at(site.site).first) << site.site;
            EXPECT_EQ(site.fits, bySite.at(site.site).second) << site.site;
        }
        EXPECT_EQ(summary.sites.size(), 7U);
        // B is the one site not computed.
        EXPECT_EQ(summary.computed, 6U);
        // Six are computed but only five are judged: F has no clear space, so it neither fits nor
        // fails.
        EXPECT_EQ(summary.fit, 3U);     // A, C and D
        EXPECT_EQ(summary.notFit, 2U);  // E, G
        // D, whose station cannot be read.
        EXPECT_EQ(summary.offChart, 1U);
        EXPECT_TRUE(summary.stationColumn);
        EXPECT_TRUE(summary.clearSpaceColumn);
        ASSERT_EQ(summary.largest.size(), 1U);
        EXPECT_EQ(summary.sites[summary.largest[0]].site, "G");
        EXPECT_EQ(summary.project, "P-17");
        EXPECT_EQ(summary.fileName, "sites.csv");
    }
}

TEST(CorridorStudyTest, SitesCarryTheirRowsTextsAndNotes)
{
    const CorridorSummary point = Study(CorridorFile).summary;
    const CorridorSummary comma = Study(CommaFile(CorridorFile)).summary;
    EXPECT_EQ(point.decimalSeparator, ".");
    EXPECT_EQ(comma.decimalSeparator, ",");
    // Index 5 in station order is C, even though it is the first data row of the file (row 1).
    const CorridorSite& c = point.sites[5];
    EXPECT_EQ(c.station, "30+00");
    EXPECT_EQ(c.place, 3000);
    EXPECT_EQ(c.row, 1U);
    EXPECT_EQ(c.configuration, "2 Lane 2 Way");
    EXPECT_EQ(c.pavement, "Asphalt");
    EXPECT_TRUE(c.barrierTypeSelected);
    EXPECT_EQ(c.deflection, "35.89044");
    EXPECT_EQ(c.clearSpace, "40");
    // The clear space less the deflection: 40 − 35.89044 leaves about 4.1096, written to six
    // decimals.
    EXPECT_EQ(c.spare, "4.109562");
    EXPECT_EQ(comma.sites[5].deflection, "35,89044");
    EXPECT_EQ(comma.sites[5].spare, "4,109562");
    // Only the text follows the file's decimal mark; the number behind it is identical.
    EXPECT_EQ(comma.sites[5].deflectionValue, c.deflectionValue);
    EXPECT_EQ(point.sites[0].configuration, "Multilane Divided");
    const CorridorSite& b = point.sites[3];
    EXPECT_TRUE(b.deflection.empty());
    EXPECT_EQ(b.notes, "Not computed: no pavement type selected");
    EXPECT_TRUE(point.sites[4].extrapolated);
    EXPECT_FALSE(c.extrapolated);
    const CorridorSite& d = point.sites[6];
    // D has no place, yet its deflection is still computed; only its spot on the chart is lost.
    EXPECT_FALSE(d.place);
    EXPECT_EQ(d.deflection, "35.89044");
    EXPECT_EQ(d.notes,
              "\"12+3x\" is not a station (expected 12+34.5 or a number of feet); the site is not on the chart");
}

TEST(CorridorStudyTest, StationsReadByTheFilesDecimalMarkAndUnit)
{
    const std::string header = "station;site;lanes;width;offset;speed;config;pavement;barrier\n";
    const std::string row = ";2;12;2;60;2-lane-2-way;asphalt;yes\n";
    // Semicolon-separated rows, so a comma in a station is its decimal mark.
    const CorridorSummary feet = Study(header + "12+34,5;A" + row + "1,5;B" + row).summary;
    // B's 1,5 is 1.5 ft and sorts before A's 1234.5 ft.
    EXPECT_EQ(feet.sites[0].place, 1.5);
    EXPECT_EQ(feet.sites[1].place, 1234.5);
    const CorridorSummary metres = Study(header + "1+234,5;A" + row + "0+500;B" + row, StationUnit::Metres).summary;
    // In metres, 0+500 is 500 and 1+234,5 is 1000 + 234.5, so B comes first again.
    EXPECT_EQ(metres.sites[0].place, 500);
    EXPECT_EQ(metres.sites[1].place, 1234.5);
}

TEST(CorridorStudyTest, RowNumbersStandInForMissingStations)
{
    const std::string row = ",2,12,2,60,2-lane-2-way,asphalt,yes\n";
    const CorridorSummary summary =
        Study("site,lanes,width,offset,speed,config,pavement,barrier\nX" + row + "Y" + row + "Z" + row).summary;
    EXPECT_FALSE(summary.stationColumn);
    EXPECT_FALSE(summary.clearSpaceColumn);
    EXPECT_EQ(SitesInOrder(summary), (std::vector<std::string>{"X", "Y", "Z"}));
    // The row number serves as both the station text and the place: the third site gets "3" at 3.
    EXPECT_EQ(summary.sites[2].station, "3");
    EXPECT_EQ(summary.sites[2].place, 3);
    // Without clear space no site can be judged to fit or not fit.
    EXPECT_EQ(summary.fit + summary.notFit, 0U);
    // All three have the same inputs, so they tie for largest.
    EXPECT_EQ(summary.largest.size(), 3U);
}

// A chart's mark position back in the axes' values.
std::pair<double, double> ValueAt(const ChartPanel& panel, ChartXY at)
{
    const ChartRectangle& plot = panel.plot;
    // Linear map from plot to axes. x grows to the right from plot.x. y is measured up from the
    // plot's bottom edge, plot.y + plot.height, which stands for y.from; a point halfway across
    // the plot maps to the middle of the x range.
    return {panel.x.from + (at.x - plot.x) / plot.width * (panel.x.to - panel.x.from),
            panel.y.from + (plot.y + plot.height - at.y) / plot.height * (panel.y.to - panel.y.from)};
}

TEST(CorridorChartTest, PointsStandAtTheirStationsAndDeflections)
{
    const CorridorSummary summary = Study(CorridorFile).summary;
    const ChartDescription chart = DescribeCorridorChart(summary, 800, 500);
    ASSERT_EQ(chart.panels.size(), 1U);
    const ChartPanel& panel = chart.panels[0];
    std::vector<std::tuple<double, double, bool>> points;
    std::vector<double> notComputed;
    std::size_t shortLines = 0;
    for (const ChartMark& mark : panel.inside) {
        // Only circles with the Site role are kept, each read back as station, deflection and
        // whether it is drawn hollow.
        if (const auto* circle = std::get_if<ChartCircle>(&mark); circle && circle->role == ChartRole::Site) {
            const auto [station, deflection] = ValueAt(panel, circle->centre);
            points.emplace_back(station, deflection, circle->hollow);
        }
        if (const auto* line = std::get_if<ChartLine>(&mark)) {
            // Each cross is drawn as two Short lines.
            shortLines += line->role == ChartRole::Short ? 1 : 0;
            if (line->role == ChartRole::NotComputed)
                notComputed.push_back(ValueAt(panel, {(line->from.x + line->to.x) / 2, 0}).first);
        }
    }
    // Every placed site with a deflection, in station order; the one beyond
    // the tables hollow.
    std::vector<std::tuple<double, double, bool>> expected;
    for (const CorridorSite& site : summary.sites) {
        // Sites with both a place and a deflection, in the summary's station order. That leaves
        // out B, which has no deflection, and D, which has no place, so 7 − 2 = 5 remain.
        if (site.place && site.deflectionValue)
            expected.emplace_back(*site.place, *site.deflectionValue, site.extrapolated);
    }
    ASSERT_EQ(points.size(), expected.size());
    ASSERT_EQ(points.size(), 5U);
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_NEAR(std::get<0>(points[k]), std::get<0>(expected[k]), 1e-9);
        EXPECT_NEAR(std::get<1>(points[k]), std::get<1>(expected[k]), 1e-9);
        EXPECT_EQ(std::get<2>(points[k]), std::get<2>(expected[k]));
    }
    // Only G is extrapolated, so exactly one circle is hollow.
    EXPECT_EQ(std::count_if(points.begin(), points.end(), [](const auto& p) { return std::get<2>(p); }), 1);
    EXPECT_EQ(shortLines, 4U);          // a cross on E and on G
    ASSERT_EQ(notComputed.size(), 2U);  // B's cross
    // Both lines of B's cross share its station, 20+50, so only the first is checked.
    EXPECT_NEAR(notComputed[0], 2050, 1e-9);
    EXPECT_EQ(chart.label, CorridorChartLabel);
}

TEST(CorridorChartTest, ACorridorWithoutDeflectionsStandsOnZero)
{
    const std::string header = "station,site,lanes,width,offset,speed,config,pavement,barrier\n";
    // An empty file, and one site with no pavement and so no deflection.
    for (const std::string& rows : {std::string(), std::string("5+00,A,2,12,2,60,2-lane-2-way,,yes\n")}) {
        const ChartDescription chart = DescribeCorridorChart(Study(header + rows).summary, 1600, 1000);
        const ChartPanel& panel = chart.panels[0];
        // With no deflection to fit, the y axis starts at 0 and still spans a positive range.
        EXPECT_EQ(panel.y.from, 0);
        EXPECT_GT(panel.y.to, 0);
        EXPECT_LT(panel.x.from, panel.x.to);
        EXPECT_TRUE(std::none_of(panel.inside.begin(), panel.inside.end(),
                                 [](const ChartMark& mark) { return std::holds_alternative<ChartCircle>(mark); }));
    }
}

TEST(CorridorChartTest, ClearSpaceIsAStepPerSite)
{
    const CorridorSummary summary = Study(CorridorFile).summary;
    const ChartDescription chart = DescribeCorridorChart(summary, 1600, 1000);
    const ChartPanel& panel = chart.panels[0];
    std::vector<std::pair<double, double>> steps;
    for (const ChartMark& mark : panel.inside) {
        // The points of every polyline are joined into one list, in drawing order, and compared as
        // a whole.
        if (const auto* line = std::get_if<ChartPolyline>(&mark)) {
            for (const ChartXY& point : line->points)
                steps.push_back(ValueAt(panel, point));
        }
    }
    // A and F share 10+00, a step from as far before it as E is halfway
    // after, stopped at the plot's edge (9+00); F gives no space, which
    // breaks the line; E, B, G and C give theirs, each from halfway to its
    // neighbours, C's up to the edge (31+00).
    EXPECT_EQ(panel.x.from, 900);
    EXPECT_EQ(panel.x.to, 3100);
    // The step heights are the sites' clear spaces. With A at 10+00, E lies at 15+00, halfway
    // 12+50. E and B at 20+50 meet at 17+75; B and G at 25+00 meet at 22+75; G and C at 30+00 meet
    // at 27+50.
    const std::vector<std::pair<double, double>> expected = {{900, 30},  {1250, 30}, {1250, 10}, {1775, 10},
                                                             {1775, 40}, {2275, 40}, {2275, 30}, {2750, 30},
                                                             {2750, 40}, {3100, 40}};
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        EXPECT_NEAR(steps[k].first, expected[k].first, 1e-9) << k;
        EXPECT_NEAR(steps[k].second, expected[k].second, 1e-9) << k;
    }
}

}  // namespace
