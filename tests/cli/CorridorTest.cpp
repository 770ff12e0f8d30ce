/*
 * Runs the program's batch command as a user would, inside a scratch folder, and checks what the
 * corridor options add: a PDF summary, a chart as SVG or PNG, stations in feet or metres, and the
 * refusal of misplaced options. The fixture's helpers resolve every file name in that folder, and
 * batch prepends the command name and sets LC_ALL=C. The PDF is read back with pdftotext and
 * pdfinfo. Lines are compared as lists of words, so the column spacing of the layout does not
 * matter.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// Sites out of order along a road, with columns of their own, a row not
// computed, a station tie, one beyond the tables, two short of their clear
// space and a station that cannot be read.
const std::string Corridor = "route,station,site,lanes,width,offset,speed,config,pavement,barrier,space_behind,remark\n"
                             "US 1,30+00,C,2,12,2,60,2-lane-2-way,asphalt,yes,40,curve\n"
                             "US 1,10+00,A,3,12,2,60,multilane-divided,concrete,yes,30,\n"
                             "US 1,20+50,B,2,12,2,60,2-lane-2-way,,yes,40,\n"
                             "US 1,12+3x,D,2,12,2,60,2-lane-2-way,asphalt,yes,40,\n"
                             "US 1,25+00,G,2,12,2,85,2-lane-2-way,asphalt,yes,30,fast\n"
                             "US 1,15+00,E,2,12,2,60,2-lane-2-way,asphalt,yes,10,\n"
                             "US 1,10+00,F,2,12,2,60,2-lane-2-way,asphalt,yes,,\n";

// As a German spreadsheet saves it: a byte order mark, ';', CRLF and
// decimal commas, here in a station too.
std::string GermanCsv()
{
    // The byte order mark comes first. Then every comma becomes ';' and every '\n' becomes CRLF,
    // so the separators change but the fields stay the same.
    std::string text = "\xEF\xBB\xBF";
    for (char c : Corridor) {
        if (c == ',')
            text += ';';
        else if (c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    // This runs after the loop so that this comma stays a decimal comma. The first "30+00" is site
    // C's station, which becomes "30+00,5" and stays one field because ';' now separates fields.
    const std::size_t at = text.find("30+00");
    text.replace(at, 5, "30+00,5");
    return text;
}

class CorridorCommand : public testing::Test
{
protected:
    // args is taken by value, so "batch" goes in front without touching the caller's list. input
    // is handed to RunProgram with the run; the "-" case in the first test passes the file's text
    // through it.
    ProgramRun batch(std::vector<std::string> args, const std::string& input = {}) const
    {
        args.insert(args.begin(), "batch");
        return RunProgram(dir_.path(), PCB_CLI, args, input, {"LC_ALL=C"});
    }

    // Runs another program, such as pdftotext or pdfinfo, in the same folder and locale, with no
    // input.
    ProgramRun run(const std::string& program, const std::vector<std::string>& args) const
    {
        return RunProgram(dir_.path(), program, args, {}, {"LC_ALL=C"});
    }

    // The full path of a name in the scratch folder; the program is also given these paths for its
    // output files.
    std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

    // Binary mode writes CRLF line ends and the byte order mark exactly as given. The temporary
    // stream closes at the end of the statement, so the file is complete before the returned path
    // is used.
    std::string write(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }

    // Reads the whole file in binary mode, bytes unchanged.
    std::string read(const std::string& name) const
    {
        std::ifstream file(path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // A page of a PDF as poppler lays its text out, line by line.
    std::vector<std::string> pdfLines(const std::string& name, int page) const
    {
        // With -f and -l set to the same page, only that page is extracted, and "-" sends the text
        // to standard output, which becomes this stream.
        std::istringstream text(
            run("pdftotext", {"-layout", "-f", std::to_string(page), "-l", std::to_string(page), path(name), "-"}).out);
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
            // Blank lines and the form feed that ends the page hold no words.
            if (line.find_first_not_of(" \f") != std::string::npos)
                lines.push_back(line);
        }
        // An empty result is what the page loop in LongCorridorsContinueWithTheHeaderRepeated
        // takes as the end of the document.
        return lines;
    }

    // The working directory of every run and the home of each test's input and output files.
    ScratchFolder dir_{"pcb-corridor"};
};

// The words of a line, blanks of any length between them.
std::vector<std::string> Words(const std::string& line)
{
    // istream_iterator splits on any run of whitespace, so lines laid out with different spacing
    // compare equal word for word.
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Adding the corridor outputs must leave standard output exactly as batch alone writes it. This is
// checked for the comma file and for the German one, with its ';', CRLF, byte order mark and
// decimal commas.
TEST_F(CorridorCommand, ResultsOnStandardOutputAreBatchsOwn)
{
    struct Case
    {
        std::string name;
        std::string input;
    };
    for (const Case& c : {Case{"us", Corridor}, Case{"german", GermanCsv()}}) {
        SCOPED_TRACE(c.name);
        const std::string file = write(c.name + ".csv", c.input);
        // The reference run, with no corridor option.
        const ProgramRun plain = batch({file});
        const ProgramRun corridor = batch({file, "--corridor", path(c.name + ".pdf"), "--project", "P-17",
                                           "--corridor-chart", path(c.name + ".svg")});
        ASSERT_EQ(plain.status, 0) << plain.err;
        EXPECT_EQ(corridor.status, 0) << corridor.err;
        EXPECT_EQ(corridor.out, plain.out);
        // Standard error gains one note and nothing more. Only D's station, on row 4 of the data,
        // is unreadable; C's "30+00,5" in the German file must read, since the note counts a
        // single site.
        EXPECT_EQ(corridor.err, plain.err + "note: 1 site is not on the corridor's chart; the first is site \"D\" on "
                                            "row 4: \"12+3x\" is not a station (expected 12+34.5 or a number of "
                                            "feet)\n");
        // From standard input too.
        EXPECT_EQ(batch({"-", "--corridor", path("in.pdf")}, c.input).out, plain.out);
    }
}

TEST_F(CorridorCommand, SummaryCountsAndTablesEverySiteInStationOrder)
{
    // German input: the summary must get past the byte order mark, ';' and decimal commas before
    // it can count anything.
    const std::string file = write("sites.csv", GermanCsv());
    ASSERT_EQ(batch({file, "--corridor", path("summary.pdf"), "--project", "P-17"}).status, 0);
    const std::vector<std::string> first = pdfLines("summary.pdf", 1);
    for (const std::string& line :
         {"Project Number :  P-17", "CORRIDOR SUMMARY", "File: sites.csv", "Sites: 7 (6 computed, 1 not computed)",
          "Fit their clear space: 3; do not fit: 2", "Largest deflection: 44,38 in at station 25+00 (G)",
          "Not on the chart: 1 site whose station cannot be read (see the table's notes)"}) {
        // The counts traced from Corridor: there are 7 rows, and only B lacks a pavement. Of the 6
        // computed sites, A, C and D have more clear space than deflection, and E and G have less.
        // F gives no clear space, so it is in neither count.
        const auto words = Words(line);
        // Any line of page 1 may match, as long as its words are the same.
        EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const std::string& l) { return Words(l) == words; }))
            << line;
    }
    // The table: a row per site in station order, numbers as batch writes
    // them in this file (decimal commas), the notes under their marks.
    const std::vector<std::vector<std::string>> rows = {
        {"10+00", "A", "3", "12", "2", "60", "Multilane", "Divided", "Concrete", "27,97996", "30", "yes", "2,020044"},
        {"10+00", "F", "2", "12", "2", "60", "2", "Lane", "2", "Way", "Asphalt", "35,89044"},
        {"15+00", "E", "2", "12", "2", "60", "2", "Lane", "2", "Way", "Asphalt", "35,89044", "10", "no", "-25,89044"},
        {"20+50", "B", "2", "12", "2", "60", "2", "Lane", "2", "Way", "40", "1"},
        {"25+00", "G", "2", "12", "2", "85", "2", "Lane", "2", "Way", "Asphalt", "44,38", "30", "no", "-14,38", "2"},
        {"30+00,5", "C", "2", "12", "2", "60", "2", "Lane", "2", "Way", "Asphalt", "35,89044", "40", "yes", "4,109562"},
        {"12+3x", "D", "2", "12", "2", "60", "2", "Lane", "2", "Way", "Asphalt", "35,89044", "40", "yes", "4,109562",
         "3"},
    };
    std::vector<std::vector<std::string>> table;
    // Page 2 holds the table; page 1 is the summary.
    const std::vector<std::string> second = pdfLines("summary.pdf", 2);
    // The header and the rows, not the page's heading or the footnotes,
    // which begin with their mark alone.
    for (const std::string& line : second) {
        const auto words = Words(line);
        // A table line has more than 8 words and a first word that is not all digits. Footnotes
        // start with a bare mark such as "1", stations contain '+', and the page heading starts
        // with "Corridor".
        if (words.size() > 8 && words[0].find_first_not_of("0123456789") != std::string::npos && words[0] != "Corridor")
            table.push_back(words);
    }
    // The header row plus one row per site. The 10+00 tie keeps A before F, their order in the
    // file, and D, whose station cannot be read, comes last.
    ASSERT_EQ(table.size(), rows.size() + 1);
    EXPECT_EQ(table[0][0], "Station");
    for (std::size_t k = 0; k < rows.size(); ++k)
        EXPECT_EQ(table[k + 1], rows[k]) << k;
    for (const std::string& note :
         {"1 Not computed: no pavement type selected",
          "2 Design Speed (Vd): 85 mph lies beyond the tables' 30 to 80 mph; the deflection is extrapolated.",
          "3 \"12+3x\" is not a station (expected 12+34.5 or a number of feet); the site is not on the chart"}) {
        // Marks 1 to 3 belong to B (no pavement), G (85 mph) and D (unreadable station), in table
        // order.
        const auto words = Words(note);
        EXPECT_TRUE(std::any_of(second.begin(), second.end(), [&](const std::string& l) { return Words(l) == words; }))
            << note;
    }
    EXPECT_NE(run("pdfinfo", {path("summary.pdf")}).out.find("PCB corridor summary \u2013 sites.csv"),
              std::string::npos);
}

TEST_F(CorridorCommand, LongCorridorsContinueWithTheHeaderRepeated)
{
    // 150 sites from 0+00 to 149+00, too many for one page of the table.
    std::string text = "station,site,lanes,width,offset,speed,config,pavement,barrier\n";
    for (int k = 0; k < 150; ++k)
        text += std::to_string(k) + "+00,S" + std::to_string(k) + ",2,12,2,60,2-lane-2-way,asphalt,yes\n";
    ASSERT_EQ(batch({write("long.csv", text), "--corridor", path("long.pdf"), "--paper", "letter"}).status, 0);
    const std::string info = run("pdfinfo", {path("long.pdf")}).out;
    // 612 x 792 points is US letter, the size --paper letter asks for.
    EXPECT_NE(info.find("612 x 792 pts"), std::string::npos) << info;
    int pages = 0;
    int next = 0;
    // Walks the pages after the summary until one yields no text. The cap of 20 ends the loop even
    // if every page reads non-empty.
    for (int page = 2; !pdfLines("long.pdf", page).empty() && page < 20; ++page) {
        const auto lines = pdfLines("long.pdf", page);
        ++pages;
        EXPECT_EQ(Words(lines[1])[0], "Station") << page;
        for (const std::string& line : lines) {
            // next moves only when a line starts with the next expected station. Reaching 150
            // therefore shows that every row appears, in station order across the pages, with none
            // skipped.
            if (Words(line)[0] == std::to_string(next) + "+00")
                ++next;
        }
    }
    // More than two table pages, so the header must also repeat on a continuation of a
    // continuation.
    EXPECT_GT(pages, 2);
    EXPECT_EQ(next, 150);
}

TEST_F(CorridorCommand, ChartAloneAsSvgAndPng)
{
    const std::string file = write("sites.csv", Corridor);
    // Only the chart is asked for, with no PDF summary; the file type follows the name's ending.
    ASSERT_EQ(batch({file, "--corridor-chart", path("chart.svg")}).status, 0);
    const std::string svg = read("chart.svg");
    EXPECT_NE(svg.find("aria-label=\"Chart: the maximum deflection of every site along the stations"),
              std::string::npos);
    // Counts the non-overlapping occurrences of a mark in the SVG text.
    const auto count = [&svg](const std::string& mark) {
        std::size_t found = 0;
        for (std::size_t at = 0; (at = svg.find(mark, at)) != std::string::npos; at += mark.size())
            ++found;
        return found;
    };
    // A, C, E, F and G are placed and computed. B has no deflection and D has no station, so
    // neither gets a site mark.
    const std::size_t sites = count("class=\"site\"") + count("class=\"site hollow\"");
    EXPECT_EQ(sites, 5U);  // every site placed and computed
    // Exactly one of those five is drawn hollow.
    EXPECT_EQ(count("class=\"site hollow\""), 1U);
    EXPECT_EQ(count("class=\"not-computed\""), 4U);  // B on the axis, and the legend's sample
    ASSERT_EQ(batch({file, "--corridor-chart", path("chart.png")}).status, 0);
    const QImage image(QString::fromStdString(path("chart.png")));
    // The PNG is read back with Qt and must be 1600 by 1000 pixels.
    EXPECT_EQ(image.size(), QSize(1600, 1000));
}

TEST_F(CorridorCommand, StationsInKilometresAndMetres)
{
    const std::string file = write("km.csv", "station,site,lanes,width,offset,speed,config,pavement,barrier\n"
                                             "1+234.5,Far,2,12,2,60,2-lane-2-way,asphalt,yes\n"
                                             "0+500,Near,2,12,2,60,2-lane-2-way,asphalt,yes\n");
    // With --station-unit m, "1+234.5" and "0+500" read as stations. The table sorts 0+500 first,
    // though it is the second row in the file.
    ASSERT_EQ(batch({file, "--corridor", path("km.pdf"), "--station-unit", "m"}).status, 0);
    const auto table = pdfLines("km.pdf", 2);
    EXPECT_EQ(Words(table[3])[0], "0+500");
    EXPECT_EQ(Words(table[4])[0], "1+234.5");
    // In feet both are refused, and said so.
    const ProgramRun feet = batch({file, "--corridor", path("ft.pdf")});
    // Unreadable stations produce a note, not a failure: the exit status stays 0.
    EXPECT_EQ(feet.status, 0);
    EXPECT_NE(feet.err.find("note: 2 sites are not on the corridor's chart; the first is site \"Far\" on row 1"),
              std::string::npos)
        << feet.err;
}

TEST_F(CorridorCommand, RefusedOptionsAndUnwritableFiles)
{
    const std::string file = write("sites.csv", Corridor);
    struct Case
    {
        std::vector<std::string> args;
        int status;
        std::string error;
    };
    // Status 2 is for an option given without what it needs, or with a value outside its set.
    // Status 3 is for an output file that cannot be written, here because its folder does not
    // exist.
    for (const Case& c : {
             Case{{"--station-unit", "m"}, 2, "--station-unit requires --corridor or --corridor-chart"},
             Case{{"--paper", "a4"}, 2, "--paper requires --report or --corridor"},
             Case{{"--project", "P"}, 2, "--project requires --corridor"},
             Case{{"--station-unit", "km", "--corridor", "x.pdf"}, 2, "--station-unit: km not in {ft,m}"},
             Case{{"--corridor-chart", "x.jpg"}, 2, "the name ends in neither .svg, .png nor .pdf"},
             Case{{"--corridor", "/nonexistent/summary.pdf"},
                  3,
                  "The report could not be written to /nonexistent/summary.pdf"},
             Case{{"--corridor-chart", "/nonexistent/chart.svg"},
                  3,
                  "The chart could not be written to /nonexistent/chart.svg"},
         }) {
        std::vector<std::string> args = {file};
        // The input file comes first, then the case's options.
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = batch(args);
        EXPECT_EQ(run.status, c.status) << c.error;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
        // The results are out before a summary fails, and nothing before a
        // usage error.
        EXPECT_EQ(run.out.empty(), c.status == 2) << c.error;
    }
}

}  // namespace
