/*
 * Runs the deflection program's subcommands calc, batch, model and grid, and calc's PDF report, as
 * a user would from a shell, in a scratch folder with a chosen locale, comparing standard output,
 * standard error and exit status exactly. Parameterised suites cover calc's action lines, usage
 * errors, malformed batch files, report contents and the paper size taken from --paper or the
 * locale settings; single tests cover decimal marks, spreadsheet exports, large batch output and
 * report write failures. The Cli fixture sends every process through run, which flags a program
 * that could not start. PDFs are read back with poppler's pdfinfo, pdftotext and pdfimages.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SmallFileSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Compared whole, so a change of one letter in the program's wording fails every test that uses
// these texts.
const std::string LaneWarning = "Warning!: The number of lanes entered is not equal to the nb of lanes selected";
const std::string TooManyLanes =
    "The number of lanes for both divided and undivided roadways should be less than or equal to 5!";
const std::string Overflow = "Overflow: the numbers entered are too large to calculate with.";
// In a batch row the message is the warning, a full stop, then this text with its leading space.
const std::string BatchGoesOn = " The row was not computed; the batch goes on.";

using Finished = ProgramRun;

// Binary mode keeps CRLF and byte order marks as written; a file that cannot be opened reads as an
// empty string.
std::string FileText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Each test runs the programs in a directory of its own, with a known locale
// and no display.
class Cli : public testing::Test
{
protected:
    // Paths for files the tests write or the program writes, all inside the scratch folder.
    fs::path file(const std::string& name) const { return dir_ / name; }

    // The locale and whatever else the program is to see comes in environment.
    Finished run(const std::string& program, const std::vector<std::string>& args, const std::string& input = {},
                 const std::vector<std::string>& environment = {"LC_ALL=C"}) const
    {
        // status -1 means the program could not be started; that is recorded as a failure, and the
        // result is still returned so the test's own checks report too.
        const Finished result = RunProgram(dir_, program, args, input, environment);
        if (result.status == -1)
            ADD_FAILURE() << "cannot start " << program;
        return result;
    }

    Finished cli(const std::vector<std::string>& args, const std::string& input = {},
                 const std::string& locale = "C") const
    {
        // The environment list holds only LC_ALL set to the locale; the default "C" gives a
        // decimal point.
        return run(PCB_CLI, args, input, {"LC_ALL=" + locale});
    }

private:
    // scratch_ must stay before dir_, since members initialise in declaration order and dir_ reads
    // the folder's path.
    ScratchFolder scratch_{"pcb-cli-test"};
    const fs::path dir_ = scratch_.path();
};

// --- calc ---------------------------------------------------------------

struct CalcCase
{
    // Becomes the test's name through the naming lambda of the suite.
    const char* name;
    // Given after "calc --actions".
    std::vector<std::string> args;
    // The whole standard output expected, one action per line.
    std::string actions;
    int status;
};

// gtest calls this to print a parameter, so failures name the case instead of dumping its bytes.
void PrintTo(const CalcCase& c, std::ostream* os)
{
    *os << c.name;
}

class CalcActions : public Cli, public testing::WithParamInterface<CalcCase>
{
};

TEST_P(CalcActions, AsTheCalculateButton)
{
    // --actions makes calc print what it does as lines such as "figure Pic1", "result 35.89044"
    // and "show", compared whole with the case's text.
    std::vector<std::string> args = {"calc", "--actions"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const Finished result = cli(args);
    EXPECT_EQ(result.out, GetParam().actions);
    EXPECT_EQ(result.status, GetParam().status);
}

// Each line of a case's actions is a step in order: a lone "result" clears the number, notes come
// first, and a message ends the steps where a warning stops the run.
// NegativeOffsetAndNoConfiguration puts L = -3 ft with no lanes at D = -9 ft; NotesOpenTheActions
// shows "60\t5" read as 605 mph, extrapolated to 238.86 in.
INSTANTIATE_TEST_SUITE_P(
    Paths, CalcActions,
    testing::Values(
        CalcCase{"ComputedAsphalt",
                 {"--lanes", "2", "--width", "12", "--offset", "2", "--speed", "60", "--config", "2-lane-2-way",
                  "--pavement", "asphalt", "--barrier"},
                 "figure Pic1\nresult 35.89044\nshow\n",
                 0},
        CalcCase{"ComputedConcreteDivided",
                 {"--lanes", "3", "--width", "12", "--offset", "2", "--speed", "60", "--config", "multilane-divided",
                  "--pavement", "concrete", "--barrier"},
                 "figure M3\nresult 27.97996\nshow\n",
                 0},
        // No number where none was computed, and no end of the program.
        CalcCase{"NoBarrierTypeNotComputed",
                 {"--lanes", "4", "--width", "12", "--offset", "2", "--speed", "60", "--config", "4-lane-undivided",
                  "--pavement", "asphalt"},
                 "figure Pic3\nmessage Not computed: barrier type not selected\nresult\n",
                 1},
        CalcCase{"LaneCountMismatch",
                 {"--lanes", "3.5", "--width", "12", "--offset", "2", "--speed", "60", "--config", "3-lane-undivided",
                  "--pavement", "asphalt", "--barrier"},
                 "figure Pic2\nmessage " + LaneWarning + "\n",
                 1},
        CalcCase{"MoreThanFiveLanes",
                 {"--lanes", "7", "--width", "12", "--offset", "2", "--speed", "60", "--config", "multilane-divided",
                  "--pavement", "asphalt", "--barrier"},
                 "note Total Offset (D): 80 ft lies beyond the tables' 8 to 62 ft; the deflection is extrapolated.\n"
                 "result 46.9\nmessage " +
                     TooManyLanes + "\nhide-figures\nresult\nshow\n",
                 1},
        CalcCase{
            "NegativeOffsetAndNoConfiguration",
            {"--lanes", "0", "--width", "12", "--offset", "-3", "--speed", "45", "--pavement", "concrete", "--barrier"},
            "note Total Offset (D): -9 ft lies beyond the tables' 8 to 62 ft; the deflection is extrapolated.\n"
            "result 13.03583\nshow\n",
            0},
        CalcCase{"SpeedBeyondTheTables",
                 {"--lanes", "2", "--width", "12", "--offset", "2", "--speed", "90", "--config", "2-lane-2-way",
                  "--pavement", "asphalt", "--barrier"},
                 "note Design Speed (Vd): 90 mph lies beyond the tables' 30 to 80 mph; the deflection is "
                 "extrapolated.\nfigure Pic1\nresult 46.25\nshow\n",
                 0},
        CalcCase{
            "LaneCountOverflow",
            {"--lanes", "40000", "--width", "12", "--offset", "2", "--speed", "60", "--config", "multilane-divided"},
            "message " + Overflow + "\n",
            1},
        CalcCase{"ModelOverflow",
                 {"--lanes", "1", "--width", "2e30", "--offset", "0", "--speed", "1e30", "--config",
                  "multilane-divided", "--pavement", "asphalt", "--barrier"},
                 "note Total Offset (D): 1E+30 ft lies beyond the tables' 8 to 62 ft; the deflection is "
                 "extrapolated.\nnote Design Speed (Vd): 1E+30 mph lies beyond the tables' 30 to 80 mph; the "
                 "deflection is extrapolated.\nfigure M1\nmessage " +
                     Overflow + "\n",
                 1},
        CalcCase{"NothingGiven",
                 {},
                 "note Number of Lanes (n): the box is empty and was read as 0\nnote Lane Width (w): the box is empty "
                 "and was read as 0\nnote Barrier Offset (L): the box is empty and was read as 0\nnote Design Speed "
                 "(Vd): the box is empty and was read as 0\nmessage Not computed: no pavement type selected and "
                 "barrier type not selected\nresult\n",
                 1},
        CalcCase{"NotesOpenTheActions",
                 {"--lanes", "2", "--width", "12,5", "--offset", "2", "--speed", "60\t5", "--config", "2-lane-2-way",
                  "--pavement", "asphalt", "--barrier"},
                 "note Lane Width (w): \"12,5\" was read as 12\nnote Design Speed (Vd): \"60\\t5\" was read as 605\n"
                 "note Design Speed (Vd): 605 mph lies beyond the tables' 30 to 80 mph; the deflection is "
                 "extrapolated.\nfigure Pic1\nresult 238.86\nshow\n",
                 0}),
    [](const testing::TestParamInfo<CalcCase>& info) { return info.param.name; });

// Without --actions calc prints a figure line and the deflection in inches, with status 0.
TEST_F(Cli, CalcReadsLikeAPerson)
{
    const Finished result = cli({"calc", "--lanes", "2", "--width", "12", "--offset", "2", "--speed", "60", "--config",
                                 "2-lane-2-way", "--pavement", "asphalt", "--barrier"});
    EXPECT_EQ(result.out, "Figure: Pic1\nMaximum deflection: 35.89044 in\n");
    EXPECT_EQ(result.status, 0);

    // Where no deflection is shown, standard output is empty and the messages
    // go to standard error.
    const Finished warned = cli({"calc", "--lanes", "3", "--config", "2-lane-2-way"});
    // Where a warning stops the run, nothing goes to standard output.
    EXPECT_EQ(warned.out, "");
    // Each empty box is said before.
    EXPECT_EQ(warned.err,
              "note: Lane Width (w): the box is empty and was read as 0\nnote: Barrier Offset (L): the box is empty "
              "and was read as 0\nnote: Design Speed (Vd): the box is empty and was read as 0\nmessage: " +
                  LaneWarning + "\n");
    // A lane warning, like a deflection not computed, gives status 1.
    EXPECT_EQ(warned.status, 1);

    // Lanes and configuration agree here, but no pavement was given, so no deflection is computed.
    const Finished notComputed = cli({"calc", "--lanes", "2", "--config", "2-lane-2-way", "--barrier"});
    EXPECT_EQ(notComputed.out, "");
    EXPECT_EQ(notComputed.err, "note: Lane Width (w): the box is empty and was read as 0\nnote: Barrier Offset (L): "
                               "the box is empty and was read as 0\nnote: Design Speed (Vd): the box is empty and was "
                               "read as 0\nmessage: Not computed: no pavement type selected\n");
    EXPECT_EQ(notComputed.status, 1);

    // Six lanes with no configuration: all four numbers are given, so no note precedes the single
    // message.
    const Finished tooMany = cli({"calc", "--lanes", "6", "--width", "1", "--offset", "2.5", "--speed", "60",
                                  "--pavement", "asphalt", "--barrier"});
    EXPECT_EQ(tooMany.out, "");
    EXPECT_EQ(tooMany.err, "message: " + TooManyLanes + "\n");
    EXPECT_EQ(tooMany.status, 1);
}

// Notes go to standard error; the result and the exit status stay as they are.
TEST_F(Cli, CalcTellsNotesApart)
{
    // Under the C locale "12,5" stops at the comma and is read as 12, so the result matches a
    // width of 12.
    const Finished result = cli({"calc", "--lanes", "2", "--width", "12,5", "--offset", "2", "--speed", "60",
                                 "--config", "2-lane-2-way", "--pavement", "asphalt", "--barrier"});
    EXPECT_EQ(result.out, "Figure: Pic1\nMaximum deflection: 35.89044 in\n");
    EXPECT_EQ(result.err, "note: Lane Width (w): \"12,5\" was read as 12\n");
    EXPECT_EQ(result.status, 0);

    // A blank between two digits is read through, with a note.
    const Finished spaced = cli({"calc", "--lanes", "2", "--width", "12", "--offset", "2", "--speed", "6 0", "--config",
                                 "2-lane-2-way", "--pavement", "asphalt", "--barrier"});
    EXPECT_EQ(spaced.out, "Figure: Pic1\nMaximum deflection: 35.89044 in\n");
    EXPECT_EQ(spaced.err, "note: Design Speed (Vd): \"6 0\" was read as 60\n");
    EXPECT_EQ(spaced.status, 0);

    // "3,5" read as 3 lanes disagrees with a two-lane configuration, so the lane warning follows
    // the note.
    const Finished ended =
        cli({"calc", "--lanes", "3,5", "--width", "12", "--offset", "2", "--speed", "60", "--config", "2-lane-2-way"});
    EXPECT_EQ(ended.err, "note: Number of Lanes (n): \"3,5\" was read as 3\nmessage: " + LaneWarning + "\n");
    EXPECT_EQ(ended.status, 1);

    // 20 mph lies below the tables' 30 mph: the deflection is still given, with a note and status
    // 0.
    const Finished extrapolated = cli({"calc", "--lanes", "2", "--width", "12", "--offset", "2", "--speed", "20",
                                       "--config", "2-lane-2-way", "--pavement", "asphalt", "--barrier"});
    EXPECT_EQ(extrapolated.err, "note: Design Speed (Vd): 20 mph lies beyond the tables' 30 to 80 mph; the "
                                "deflection is extrapolated.\n");
    EXPECT_EQ(extrapolated.status, 0);
}

TEST_F(Cli, ResultTextFollowsTheLocaleButFilesDoNot)
{
    const std::vector<std::string> args = {"calc",     "--actions",    "--lanes",    "2",       "--width",
                                           "12",       "--offset",     "2",          "--speed", "60",
                                           "--config", "2-lane-2-way", "--pavement", "asphalt", "--barrier"};
    // Under de_DE the printed result has a decimal comma.
    EXPECT_EQ(cli(args, {}, "de_DE.UTF-8").out, "figure Pic1\nresult 35,89044\nshow\n");

    // The width is written 12.5 with a point though the locale uses a comma.
    const std::string batch = "site,lanes,width,offset,speed,config,pavement,barrier\n"
                              "A,2,12.5,2,60,2-lane-2-way,asphalt,yes\n";
    const Finished result = cli({"batch"}, batch, "de_DE.UTF-8");
    // Read as 12.5, the row gives a total offset of 20.75 and a deflection starting 36.1, both
    // written with points whatever the locale.
    EXPECT_NE(result.out.find(",20.75,36.1"), std::string::npos) << result.out;
    // model's output under a decimal-comma locale has no comma anywhere.
    EXPECT_EQ(cli({"model", "--pavement", "asphalt"}, "65.5 20\n", "de_DE.UTF-8").out.find(','), std::string::npos);
}

// The texts are read with the locale's decimal mark: under a decimal comma,
// "12,5" is 12.5, and "1.200" is 1.2 with a note, as it may mean thousands;
// under a decimal point nothing changes.
TEST_F(Cli, TextsReadWithTheLocalesDecimalMark)
{
    // One two-lane asphalt site with only the width text and the locale varying.
    const auto calc = [this](const std::string& width, const std::string& locale) {
        return cli({"calc", "--lanes", "2", "--width", width, "--offset", "2", "--speed", "60", "--config",
                    "2-lane-2-way", "--pavement", "asphalt", "--barrier"},
                   {}, locale);
    };
    // German and French both use a decimal comma, so both must read alike.
    for (const std::string locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        const Finished comma = calc("12,5", locale);
        EXPECT_EQ(comma.out, "Figure: Pic1\nMaximum deflection: 36,10625 in\n") << locale;
        EXPECT_EQ(comma.err, "");
        // "12.500" is read as 12,5, the same deflection as "12,5", with a note since it could mean
        // twelve thousand five hundred.
        const Finished grouped = calc("12.500", locale);
        EXPECT_EQ(grouped.out, "Figure: Pic1\nMaximum deflection: 36,10625 in\n");
        EXPECT_EQ(grouped.err, "note: Lane Width (w): \"12.500\" was read as 12,5\n");
    }
    // Under en_US the comma ends the number: 12, with a note, and the deflection for width 12.
    const Finished point = calc("12,5", "en_US.UTF-8");
    EXPECT_EQ(point.out, "Figure: Pic1\nMaximum deflection: 35.89044 in\n");
    EXPECT_EQ(point.err, "note: Lane Width (w): \"12,5\" was read as 12\n");
    // Under a decimal point "12.500" is plainly 12.5 and earns no note.
    EXPECT_EQ(calc("12.500", "en_US.UTF-8").err, "");
}

// --- usage -------------------------------------------------------------

class UsageErrors : public Cli, public testing::WithParamInterface<std::vector<std::string>>
{
};

// Any usage error exits with 2, prints nothing on standard output and says something on standard
// error.
TEST_P(UsageErrors, ExitWithTwoAndSayWhy)
{
    const Finished result = cli(GetParam());
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err, "");
}

// The lines cover no subcommand, an unknown one, bad or missing option values, options given
// alone, an unreadable batch file, model without a valid pavement, grid without speeds, a step of
// 0 or below, and a grid of 2001 offsets by 1001 speeds, as the ranges include both ends.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageErrors,
    testing::Values(
        std::vector<std::string>{}, std::vector<std::string>{"launch"},
        std::vector<std::string>{"calc", "--config", "2-lane"},
        std::vector<std::string>{"calc", "--pavement", "gravel"}, std::vector<std::string>{"calc", "--lanes"},
        std::vector<std::string>{"calc", "--landscape"}, std::vector<std::string>{"calc", "--project", "P-1"},
        std::vector<std::string>{"calc", "--report", ""}, std::vector<std::string>{"calc", "--colour"},
        std::vector<std::string>{"calc", "--paper", "letter"},
        std::vector<std::string>{"calc", "--report", "r.pdf", "--paper", "quarto"},
        std::vector<std::string>{"batch", "/no/such/file.csv"}, std::vector<std::string>{"model"},
        std::vector<std::string>{"model", "--pavement", "ice"},
        std::vector<std::string>{"grid", "--pavement", "asphalt", "--offsets", "8:20:6"},
        std::vector<std::string>{"grid", "--pavement", "asphalt", "--offsets", "8:20:0", "--speeds", "30:80:10"},
        std::vector<std::string>{"grid", "--pavement", "asphalt", "--offsets", "8:20:6", "--speeds", "30:80:-10"},
        std::vector<std::string>{"grid", "--pavement", "asphalt", "--offsets", "0:2000:1", "--speeds", "0:1000:1"}));

TEST_F(Cli, EverySubcommandHasHelp)
{
    // Each subcommand answers --help on standard output with status 0 and the word "Usage".
    for (const char* command : {"calc", "batch", "model", "grid"}) {
        const Finished result = cli({command, "--help"});
        EXPECT_EQ(result.status, 0) << command;
        EXPECT_NE(result.out.find("Usage"), std::string::npos) << command;
    }
}

// --- batch -------------------------------------------------------------

const std::string Header = "site,lanes,width,offset,speed,config,pavement,barrier";

TEST_F(Cli, BatchFromAFileOrStandardInput)
{
    // CRLF line ends, a quoted site holding a comma, and a last row with no line end.
    const std::string input = Header + "\r\n"
                                       "\"North, km 4\",2,12,2,60,2-lane-2-way,asphalt,yes\r\n"
                                       "South,3,12,2,60,2-lane-2-way,asphalt,yes\r\n"
                                       "East,3,12,2,60,multilane-divided,concrete,yes";
    // The output keeps CRLF and the quoting, ends every row with CRLF, and appends four columns;
    // the South row's lane warning leaves its deflection empty yet the batch still exits 0.
    const std::string output = Header +
                               ",total_offset,deflection,figure,message\r\n"
                               "\"North, km 4\",2,12,2,60,2-lane-2-way,asphalt,yes,20,35.89044,Pic1,\r\n"
                               "South,3,12,2,60,2-lane-2-way,asphalt,yes,32,,Pic1,\"" +
                               LaneWarning + "." + BatchGoesOn +
                               "\"\r\n"
                               "East,3,12,2,60,multilane-divided,concrete,yes,32,27.97996,M3,\r\n";
    // With no file name batch reads standard input.
    const Finished piped = cli({"batch"}, input);
    EXPECT_EQ(piped.out, output);
    EXPECT_EQ(piped.status, 0);

    // The same bytes from a named file must give the same output.
    std::ofstream(file("sites.csv"), std::ios::binary) << input;
    const Finished named = cli({"batch", file("sites.csv").string()});
    EXPECT_EQ(named.out, output);
    EXPECT_EQ(named.status, 0);
}

// What a person types on a command line: "--speed=" for an empty text,
// "--config=" for none, "-" for standard input, a blank line at the end.
TEST_F(Cli, EmptyValuesDashAndBlankLines)
{
    // "--speed=" gives an empty text, read as 0 mph with two notes; "--config=" gives no
    // configuration, so no figure line comes before the result.
    const Finished emptySpeed = cli({"calc", "--actions", "--lanes=2", "--speed=", "--width=12", "--offset=2",
                                     "--config=", "--pavement=asphalt", "--barrier"});
    EXPECT_EQ(emptySpeed.out, "note Design Speed (Vd): the box is empty and was read as 0\nnote Design Speed (Vd): 0 "
                              "mph lies beyond the tables' 30 to 80 mph; the deflection is "
                              "extrapolated.\nresult 19.26\nshow\n");
    EXPECT_EQ(emptySpeed.status, 0);

    // "--pavement=" selects no pavement, so no deflection is computed.
    const Finished noPavement = cli({"calc", "--actions", "--lanes=2", "--pavement=", "--barrier"});
    EXPECT_EQ(noPavement.out, "note Lane Width (w): the box is empty and was read as 0\nnote Barrier Offset (L): the "
                              "box is empty and was read as 0\nnote Design Speed (Vd): the box is empty and was read "
                              "as 0\nmessage Not computed: no pavement type selected\nresult\n");
    EXPECT_EQ(noPavement.status, 1);
    // An unknown configuration is a usage error, unlike an empty one.
    EXPECT_EQ(cli({"calc", "--config=bogus"}).status, 2);

    // An empty config cell leaves the figure column empty while the deflection is still computed.
    const std::string sites = Header + "\nA,2,12,2,60,,asphalt,yes\n";
    const Finished dash = cli({"batch", "-"}, sites);
    EXPECT_EQ(dash.out, Header + ",total_offset,deflection,figure,message\nA,2,12,2,60,,asphalt,yes,20,35.89044,,\n");
    EXPECT_EQ(dash.status, 0);

    // Blank lines, including one of spaces and CR, give no output; "20 60" gives 35.890438, which
    // calc prints rounded as 35.89044.
    const Finished model = cli({"model", "--pavement", "asphalt"}, "8 30\n\n  \r\n20 60\n\n");
    EXPECT_EQ(model.out, "22.999163\n35.890438\n");
    EXPECT_EQ(model.status, 0);
    // A bad line is still named by its number, blank lines counted.
    EXPECT_NE(cli({"model", "--pavement", "asphalt"}, "8 30\n\nx\n").err.find("line 3"), std::string::npos);
}

// A row with a number not read whole is not computed: its message says
// which cell and why, and standard error counts such rows.
TEST_F(Cli, BatchNotesTextsNotReadWhole)
{
    // Row A's width stops after 12 with digits left over; row C's speed has a space between its
    // digits.
    const std::string input = Header + "\n"
                                       "A,2,\"12,5,0\",2,60,2-lane-2-way,asphalt,yes\n"
                                       "B,2,12,2,60,2-lane-2-way,asphalt,yes\n"
                                       "C,2,12,2,6 0,2-lane-2-way,asphalt,yes\n";
    const Finished result = cli({"batch"}, input);
    // The unread rows keep their cells as typed and leave the computed columns empty, with the
    // reason in the message column and its quotes doubled.
    EXPECT_EQ(result.out,
              Header + ",total_offset,deflection,figure,message\n"
                       "A,2,\"12,5,0\",2,60,2-lane-2-way,asphalt,yes,,,,\"Not computed: \"\"12,5,0\"\" in column "
                       "\"\"width\"\" holds a digit after the number read (12)\"\n"
                       "B,2,12,2,60,2-lane-2-way,asphalt,yes,20,35.89044,Pic1,\n"
                       "C,2,12,2,6 0,2-lane-2-way,asphalt,yes,,,,\"Not computed: \"\"6 0\"\" in column "
                       "\"\"speed\"\" has a space between digits, as between thousands or two numbers\"\n");
    EXPECT_EQ(result.err, "note: 2 rows were not computed from their number cells; the first is on line 2: "
                          "\"12,5,0\" in column \"width\" holds a digit after the number read (12)\n");
    // Rows not computed do not fail the batch.
    EXPECT_EQ(result.status, 0);
}

// A sheet as a spreadsheet exports it: byte order mark, semicolons, CRLF, the
// header capitalised and in its own order, captions, extra columns, a blank
// line at the end. The output keeps the sheet's columns, byte order mark,
// delimiter and line ends, and its numbers have the decimal comma of the
// sheet's language.
TEST_F(Cli, BatchReadsASpreadsheetExport)
{
    // A byte order mark, semicolons, CRLF, capitalised headers in their own order with extra Route
    // and Notes columns, a spreadsheet TRUE spelled WAHR, a quoted cell holding a semicolon, and a
    // blank last line.
    const std::string input = "\xEF\xBB\xBFRoute;Site;Lanes;Width;Offset;Speed;Config;Pavement;Barrier;Notes\r\n"
                              "US 1;North;2;12;2;60;2 Lane 2 Way;Asphalt;WAHR;\r\n"
                              "US 1;South;3;12;2;60;Multilane Divided;Concrete;Yes;\"wet; in spring\"\r\n"
                              "SR 9;East;4;12;2;55;4 Lane Undivided;;1;\r\n"
                              "\r\n";
    const Finished result = cli({"batch"}, input);
    // The extra columns come out unchanged, the blank line is dropped, and deflections carry a
    // decimal comma though the locale is C.
    EXPECT_EQ(result.out,
              "\xEF\xBB\xBFRoute;Site;Lanes;Width;Offset;Speed;Config;Pavement;Barrier;Notes;"
              "total_offset;deflection;figure;message\r\n"
              "US 1;North;2;12;2;60;2 Lane 2 Way;Asphalt;WAHR;;20;35,89044;Pic1;\r\n"
              "US 1;South;3;12;2;60;Multilane Divided;Concrete;Yes;\"wet; in spring\";32;27,97996;M3;\r\n"
              "SR 9;East;4;12;2;55;4 Lane Undivided;;1;;44;;Pic3;Not computed: no pavement type selected\r\n");
    // A row with no pavement is not computed, yet nothing is said on standard error.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
}

// Speeds cycle through 30 to 80 mph, so every row stays within the tables.
std::string ManyRows(std::size_t count)
{
    std::string rows;
    for (std::size_t r = 0; r < count; ++r)
        rows += "Site " + std::to_string(r) + ",2,12,2," + std::to_string(30 + r % 51) + ",2-lane-2-way,asphalt,yes\n";
    return rows;
}

// An output larger than the spool keeps in memory still comes out whole, and
// still not at all when the file's last line is malformed.
TEST_F(Cli, BatchHoldsALargeOutputBackUntilTheFileProvesSound)
{
    // 40000 rows make the output larger than 2 MiB.
    const std::size_t count = 40000;
    const Finished result = cli({"batch"}, Header + "\n" + ManyRows(count));
    EXPECT_EQ(result.status, 0) << result.err;
    // 2 << 20 is 2097152 bytes.
    ASSERT_GT(result.out.size(), std::size_t{2} << 20);
    // One line per row plus the header.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), count + 1);
    // Searching from two bytes before the end skips the final newline, so this takes the last line
    // whole.
    EXPECT_EQ(result.out.substr(result.out.rfind('\n', result.out.size() - 2) + 1),
              "Site 39999,2,12,2,45,2-lane-2-way,asphalt,yes,20,31.32983,Pic1,\n");

    // The same rows with a malformed last line: the whole file is refused and none of the computed
    // rows is printed.
    const Finished refused = cli({"batch"}, Header + "\n" + ManyRows(count) + "Last,2,12\n");
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "pcb-deflection-cli batch: line " + std::to_string(count + 2) +
                               ", column \"offset\": the row has 3 fields, the header 8\n");
}

struct MalformedCase
{
    // Becomes the test's name.
    const char* name;
    // The whole file, header included, fed on standard input.
    std::string input;
    // Expected after "pcb-deflection-cli batch: " and before the newline.
    std::string error;
};

// Lets gtest name the case in failures instead of printing the input.
void PrintTo(const MalformedCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchRefuses : public Cli, public testing::WithParamInterface<MalformedCase>
{
};

TEST_P(BatchRefuses, WholeFileNamingTheLineAndColumn)
{
    // A malformed file exits with 2, prints nothing at all on standard output and names the error
    // on one line.
    const Finished result = cli({"batch"}, GetParam().input);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "pcb-deflection-cli batch: " + GetParam().error + "\n");
}

// A row that reads and computes cleanly, so each case's error is the only fault in its file.
const std::string GoodRow = "A,2,12,2,60,2-lane-2-way,asphalt,yes\n";

// Line numbers count the header as 1; a missing column is named by the first of the eight it
// lacks, here offset; the pavement error names the column as the header spells it, "Pavement"; and
// the escape byte is shown as \x1B so no raw control character is printed.
INSTANTIATE_TEST_SUITE_P(
    Files, BatchRefuses,
    testing::Values(
        MalformedCase{"MissingColumn", "site,lanes,width\n" + GoodRow,
                      "line 1, column \"offset\": no such column; the header must name site, lanes, width, offset, "
                      "speed, config, pavement and barrier, in any order"},
        MalformedCase{"WrongFieldCount", Header + "\n" + GoodRow + "B,2,12\n",
                      "line 3, column \"offset\": the row has 3 fields, the header 8"},
        MalformedCase{"BadQuoting", Header + "\n" + GoodRow + GoodRow + "\"C\"x,2,12,2,60,,,no\n",
                      "line 4, column \"site\": unexpected character after a closing quote"},
        MalformedCase{
            "UnknownConfig", Header + "\n" + GoodRow + "B,2,12,2,60,two-lane,asphalt,yes\n",
            "line 3, column \"config\": unknown config \"two-lane\" (expected 2-lane-2-way, 3-lane-undivided, "
            "4-lane-undivided, 5-lane-undivided, multilane-divided, 2 Lane 2 Way, 3 Lane Undivided, "
            "4 Lane Undivided, 5 Lane Undivided, Multilane Divided, in any case, or empty)"},
        MalformedCase{
            "UnknownPavementInASemicolonFile",
            "\xEF\xBB\xBF"
            "Site;Lanes;Width;Offset;Speed;Config;Pavement;Barrier\r\nB;2;12;2;60;;tar;yes\r\n",
            "line 2, column \"Pavement\": unknown pavement \"tar\" (expected asphalt, concrete, in any case, or "
            "empty)"},
        // No raw control character reaches the terminal.
        MalformedCase{"UnknownBarrierWithAnEscape", Header + "\nB,2,12,2,60,,asphalt,\x1b[2J\n",
                      "line 2, column \"barrier\": unknown barrier \"\\x1B[2J\" (expected yes, no, true, false, 1, 0, "
                      "y, n, or a spreadsheet's TRUE or FALSE in its language)"}),
    [](const testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

// --- model and grid -----------------------------------------------------

TEST_F(Cli, ModelGivesExactSingles)
{
    // "65,20" splits at the comma into 65 and 20; "1e30 1e30" prints "overflow" in place of a
    // number, and the status stays 0.
    const Finished asphalt = cli({"model", "--pavement", "asphalt"}, "8 30\n65,20\n1e30 1e30\n");
    EXPECT_EQ(asphalt.out, "22.999163\n28.020004\noverflow\n");
    EXPECT_EQ(asphalt.status, 0);
    const Finished concrete = cli({"model", "--pavement", "concrete"}, "75 20\n");
    EXPECT_EQ(concrete.out, "24.336666\n");
}

TEST_F(Cli, ModelRefusesAMalformedLine)
{
    // The second line cannot be read, so the first line's result is not printed either.
    const Finished result = cli({"model", "--pavement", "asphalt"}, "8 30\n8 thirty\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("line 2"), std::string::npos);
}

TEST_F(Cli, GridShapeAndCell)
{
    // Both ranges include their ends: 8 to 62 by 6 gives 10 offsets, 30 to 80 by 5 gives 11
    // speeds.
    const Finished result = cli({"grid", "--pavement", "asphalt", "--offsets", "8:62:6", "--speeds", "30:80:5"});
    EXPECT_EQ(result.status, 0);
    std::istringstream lines(result.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    // A header row and one row per offset: 1 + 10.
    ASSERT_EQ(rows.size(), 11u);
    EXPECT_EQ(rows[0], "offset,30,35,40,45,50,55,60,65,70,75,80");
    // Row 3 is the third offset, 8, 14, then 20 ft.
    EXPECT_EQ(rows[3].substr(0, 3), "20,");
    // 20 ft and 60 mph, a grid point of the table, 35.89.
    EXPECT_EQ(rows[3].substr(rows[3].find(",35.89")).substr(0, 10), ",35.890438");
}

// --- report -------------------------------------------------------------

std::vector<std::string> TextLines(const std::string& text)
{
    // Keeps the lines that hold anything other than spaces and form feeds, so page breaks and
    // blank lines from pdftotext drop out.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.find_first_not_of(" \f") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

struct ReportCase
{
    // Becomes the test's name.
    const char* name;
    // Given after "calc --report report.pdf".
    std::vector<std::string> args;
    // Every non-blank line of the page's text, in order.
    std::vector<std::string> lines;
    // The number of images pdfimages lists.
    int images;
    // pdfinfo's size in points: "595 x 842" portrait A4, "842 x 595" landscape.
    const char* pageSize;
};

void PrintTo(const ReportCase& c, std::ostream* os)
{
    *os << c.name;
}

class Report : public Cli, public testing::WithParamInterface<ReportCase>
{
};

TEST_P(Report, OnePageAsPrintWouldPrint)
{
    // The report path comes first and the case's options after it.
    std::vector<std::string> args = {"calc", "--report", file("report.pdf").string()};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const Finished calc = cli(args);
    ASSERT_EQ(calc.status, 0) << calc.err;

    const Finished info = run("pdfinfo", {file("report.pdf").string()});
    // pdfinfo pads its field names to one column, hence the spaces.
    EXPECT_NE(info.out.find("Pages:           1\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find(GetParam().pageSize), std::string::npos) << info.out;
    const Finished text = run("pdftotext", {file("report.pdf").string(), "-"});
    EXPECT_EQ(TextLines(text.out), GetParam().lines);
    const Finished images = run("pdfimages", {"-list", file("report.pdf").string()});
    // pdfimages -list prints two header lines before one line per image.
    EXPECT_EQ(TextLines(images.out).size(), 2u + GetParam().images) << images.out;
}

// A multilane-divided site with no lanes has no figure and no image; the width " 12.0 " is printed
// as "12.0", trimmed but as typed; D = 4 ft is below the tables' 8 ft and is noted below the
// result; 90 mph is marked extrapolated on its own line.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Report,
    testing::Values(
        ReportCase{"DividedWithItsFigure",
                   {"--project", "P-17", "--lanes", "3", "--width", "12", "--offset", "2", "--speed", "60", "--config",
                    "multilane-divided", "--pavement", "asphalt", "--barrier"},
                   {"Project Number : P-17", "INPUT PARAMETERS", "Number of Lanes = 3", "Lane Width (w)= 12 ft",
                    "Barrier Offset (L2) = 2 ft", "Design Speed = 60 Mph", "Highway Config. = MultiLane Divided",
                    "Pavement Type = Asphalt", "PCB Type = KELDA F-Type", "OUTPUT PARAMETERS",
                    "The maximum PCB deflection = 38.81741 in"},
                   1,
                   "595 x 842"},
        // Divided with no lanes takes no figure; a total offset beyond the
        // tables says so below the result.
        ReportCase{"DividedWithoutFigureExtrapolated",
                   {"--landscape", "--lanes", "0", "--width", " 12.0 ", "--offset", "10", "--speed", "50", "--config",
                    "multilane-divided", "--pavement", "asphalt", "--barrier"},
                   {"Project Number :", "INPUT PARAMETERS", "Number of Lanes = 0", "Lane Width (w)= 12.0 ft",
                    "Barrier Offset (L2) = 10 ft", "Design Speed = 50 Mph", "Highway Config. = MultiLane Divided",
                    "Pavement Type = Asphalt", "PCB Type = KELDA F-Type", "OUTPUT PARAMETERS",
                    "The maximum PCB deflection = 26.44667 in",
                    "Total offset D = 4 ft lies beyond the tables' 8 to 62 ft: extrapolated."},
                   0,
                   "842 x 595"},
        ReportCase{"SpeedExtrapolated",
                   {"--project", "A 9", "--lanes", "4", "--width", "11", "--offset", "3", "--speed", "90", "--config",
                    "4-lane-undivided", "--pavement", "concrete", "--barrier"},
                   {"Project Number : A 9", "INPUT PARAMETERS", "Number of Lanes = 4", "Lane Width (w)= 11 ft",
                    "Barrier Offset (L2) = 3 ft", "Design Speed = 90 Mph (extrapolated)",
                    "Highway Config. = 4 Lane Undivided", "Pavement Type = Concrete", "PCB Type = KELDA F-Type",
                    "OUTPUT PARAMETERS", "The maximum PCB deflection = 38.71333 in"},
                   1,
                   "595 x 842"}),
    [](const testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

TEST_F(Cli, ReportSaysWhatATextWasReadAs)
{
    // Run under the C locale, so "12,5" is read as 12.
    const Finished calc =
        cli({"calc", "--report", file("report.pdf").string(), "--lanes", "2", "--width", "12,5", "--offset", "2",
             "--speed", "60", "--config", "2-lane-2-way", "--pavement", "asphalt", "--barrier"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    const std::vector<std::string> lines = TextLines(run("pdftotext", {file("report.pdf").string(), "-"}).out);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], "Number of Lanes = 2");
    // The width is printed as typed, with what it was read as after it.
    EXPECT_EQ(lines[3], "Lane Width (w)= 12,5 ft (read as 12)");
    EXPECT_EQ(lines[4], "Barrier Offset (L2) = 2 ft");

    // An empty box is said on its line too.
    const Finished empty =
        cli({"calc", "--report", file("empty.pdf").string(), "--lanes", "2", "--width", "12", "--offset=", "--speed",
             "60", "--config", "2-lane-2-way", "--pavement", "concrete", "--barrier"});
    ASSERT_EQ(empty.status, 0) << empty.err;
    const std::vector<std::string> emptyLines = TextLines(run("pdftotext", {file("empty.pdf").string(), "-"}).out);
    ASSERT_GE(emptyLines.size(), 6u);
    // pdftotext reads the two spaces around the empty text as one.
    EXPECT_EQ(emptyLines[4], "Barrier Offset (L2) = ft (read as 0)");
    // With the offset read as 0 the report still carries a deflection.
    EXPECT_EQ(emptyLines.back(), "The maximum PCB deflection = 24.93 in");
}

// A page per site in input order, under the batch file's name; a row that
// would end the program has none, and its message says so.
TEST_F(Cli, BatchReportHasAPagePerSite)
{
    // A semicolon file with CRLF: South's three lanes clash with a two-lane configuration; East's
    // width is written "12,0".
    std::ofstream(file("sites.csv"), std::ios::binary) << "Site;Lanes;Width;Offset;Speed;Config;Pavement;Barrier\r\n"
                                                          "North;2;12;2;60;2 Lane 2 Way;Asphalt;yes\r\n"
                                                          "South;3;12;2;60;2 Lane 2 Way;Asphalt;yes\r\n"
                                                          "East;3;12,0;2;60;Multilane Divided;Concrete;yes\r\n";
    // --report and --paper follow the batch file's name.
    const Finished batch =
        cli({"batch", file("sites.csv").string(), "--report", file("sites.pdf").string(), "--paper", "letter"});
    ASSERT_EQ(batch.status, 0) << batch.err;
    // The row without a page says so in its message column on standard output.
    EXPECT_NE(batch.out.find("It has no page in the report."), std::string::npos) << batch.out;

    const Finished info = run("pdfinfo", {file("sites.pdf").string()});
    // Three rows and one without a page: two pages.
    EXPECT_NE(info.out.find("Pages:           2\n"), std::string::npos) << info.out;
    // The title ends with the batch file's name, not its path.
    EXPECT_NE(info.out.find("Title:           PCB deflection report \xE2\x80\x93 sites.csv\n"), std::string::npos);
    // Letter paper is 612 by 792 points.
    EXPECT_NE(info.out.find("612 x 792"), std::string::npos);
    const std::vector<std::pair<std::string, std::string>> pages = {
        {"Project Number : North", "The maximum PCB deflection = 35.89044 in"},
        {"Project Number : East", "The maximum PCB deflection = 27.97996 in"},
    };
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string number = std::to_string(page + 1);
        // Each page's text is read alone with -f and -l.
        const std::vector<std::string> lines =
            TextLines(run("pdftotext", {"-f", number, "-l", number, file("sites.pdf").string(), "-"}).out);
        ASSERT_GE(lines.size(), 10u);
        EXPECT_EQ(lines.front(), pages[page].first);
        EXPECT_EQ(lines.back(), pages[page].second);
    }
    // The width as typed, its decimal comma and all.
    EXPECT_EQ(TextLines(run("pdftotext", {"-f", "2", "-l", "2", file("sites.pdf").string(), "-"}).out).at(3),
              "Lane Width (w)= 12,0 ft");
}

TEST_F(Cli, NoBatchReportFromAMalformedFile)
{
    // The third line, "B,2", has too few fields.
    std::ofstream(file("sites.csv"), std::ios::binary) << Header << "\nA,2,12,2,60,2-lane-2-way,asphalt,yes\nB,2\n";
    const Finished batch = cli({"batch", file("sites.csv").string(), "--report", file("sites.pdf").string()});
    // The whole file is refused before any report is begun, so no PDF appears.
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.out, "");
    EXPECT_FALSE(fs::exists(file("sites.pdf")));
}

// A report carries a deflection or is not written: no 0 on paper.
TEST_F(Cli, NoReportWithoutADeflection)
{
    // A lane warning, no pavement, more than five lanes, and an overflow: each ends without a
    // deflection.
    const std::vector<std::vector<std::string>> paths = {
        {"--lanes", "3", "--config", "2-lane-2-way", "--pavement", "asphalt", "--barrier"},
        {"--lanes", "2", "--config", "2-lane-2-way", "--barrier"},
        {"--lanes", "7", "--width", "1", "--config", "multilane-divided", "--pavement", "asphalt", "--barrier"},
        {"--lanes", "40000"},
    };
    for (const std::vector<std::string>& path : paths) {
        std::vector<std::string> args = {"calc", "--report", file("report.pdf").string()};
        args.insert(args.end(), path.begin(), path.end());
        const Finished result = cli(args);
        // path[1] is each path's lane count, naming the case in a failure.
        EXPECT_EQ(result.status, 1) << path[1];
        EXPECT_EQ(result.out, "") << path[1];
        EXPECT_FALSE(fs::exists(file("report.pdf"))) << path[1];
        // Standard error says no report was written.
        EXPECT_NE(result.err.find("no report"), std::string::npos) << path[1];
    }
}

TEST_F(Cli, ReportIsNamedAfterTheProject)
{
    // Only lanes, pavement and barrier are given; the other boxes are read as 0.
    const Finished calc = cli({"calc", "--report", file("report.pdf").string(), "--project", "P-17", "--lanes", "2",
                               "--pavement", "asphalt", "--barrier"});
    ASSERT_EQ(calc.status, 0) << calc.err;
    const std::string info = run("pdfinfo", {file("report.pdf").string()}).out;
    // The title carries the project number; the creator names the program.
    EXPECT_NE(info.find("Title:           PCB deflection report \u2013 P-17\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Creator:         pcb-deflection-cli\n"), std::string::npos) << info;
}

// The project number wraps below itself; what still does not fit ends in "…",
// and calc says so.
TEST_F(Cli, ReportKeepsLongTextsWholeOrSaysTheyWereShortened)
{
    // Too long for one line of the page, short enough for two.
    const std::string project = "I-95 NB between Exit 12 (Main St) and Exit 14 (Route 9), median crossover work zone, "
                                "Phase 2B";
    std::vector<std::string> args = {"calc", "--report", file("report.pdf").string(), "--project", project};
    args.insert(args.end(), {"--lanes", "2", "--width", "12", "--offset", "2", "--speed", "60", "--config",
                             "2-lane-2-way", "--pavement", "asphalt", "--barrier"});
    const Finished whole = cli(args);
    ASSERT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(whole.err, "");
    const std::vector<std::string> lines = TextLines(run("pdftotext", {file("report.pdf").string(), "-"}).out);
    ASSERT_GE(lines.size(), 3u);
    // Wrapped onto two lines, the project number joined again with a space must equal the
    // original.
    EXPECT_EQ(lines[0] + " " + lines[1], "Project Number : " + project);
    EXPECT_EQ(lines[2], "INPUT PARAMETERS");

    // Three times the text does not fit in two lines.
    args[4] = project + " " + project + " " + project;
    const Finished cut = cli(args);
    ASSERT_EQ(cut.status, 0) << cut.err;
    // calc says on standard error that the text was shortened.
    EXPECT_NE(cut.err.find("shortened"), std::string::npos);
    const std::vector<std::string> cutLines = TextLines(run("pdftotext", {file("report.pdf").string(), "-"}).out);
    // Two lines at the most, a clear gap above the heading.
    ASSERT_GE(cutLines.size(), 3u);
    // The second line ends in an ellipsis and the heading follows directly, so the project number
    // took at most two lines.
    EXPECT_TRUE(cutLines[1].ends_with("\u2026")) << cutLines[1];
    EXPECT_EQ(cutLines[2], "INPUT PARAMETERS");
}

// --paper, or else the paper of the user's locale, LC_ALL before LC_PAPER
// before LANG as the C library reads them.
struct PaperCase
{
    // Becomes the test's name.
    const char* name;
    // The whole environment list for the run, in place of the fixture's default.
    std::vector<std::string> environment;
    // Options added after the site's.
    std::vector<std::string> args;
    // Width and height in points as pdfinfo prints them.
    const char* pageSize;
};

void PrintTo(const PaperCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReportPaper : public Cli, public testing::WithParamInterface<PaperCase>
{
};

TEST_P(ReportPaper, AsAskedOrAsTheLocaleHasIt)
{
    std::vector<std::string> args = {"calc",    "--report", file("report.pdf").string(), "--lanes", "2", "--pavement",
                                     "asphalt", "--barrier"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    // run, not cli, so each case sets its own locale variables.
    const Finished calc = run(PCB_CLI, args, {}, GetParam().environment);
    ASSERT_EQ(calc.status, 0) << calc.err;
    const std::string info = run("pdfinfo", {file("report.pdf").string()}).out;
    // The size is matched with pdfinfo's "Page size:" field and its unit.
    EXPECT_NE(info.find(std::string("Page size:       ") + GetParam().pageSize + " pts"), std::string::npos) << info;
}

// LC_ALL wins over LC_PAPER, and LC_PAPER over LANG; fr_CA and es_MX give letter, en_GB and
// C.UTF-8 give A4; --paper and --landscape override the locale.
INSTANTIATE_TEST_SUITE_P(
    Settings, ReportPaper,
    testing::Values(PaperCase{"LetterAsked", {"LC_ALL=de_DE.UTF-8"}, {"--paper", "letter"}, "612 x 792"},
                    PaperCase{"A4Asked", {"LC_ALL=en_US.UTF-8"}, {"--paper", "a4"}, "595 x 842"},
                    PaperCase{"LandscapeLetter", {"LANG=en_US.UTF-8"}, {"--landscape"}, "792 x 612"},
                    PaperCase{
                        "PaperSettingOfTheUnitedStates", {"LC_PAPER=en_US.UTF-8", "LANG=de_DE.UTF-8"}, {}, "612 x 792"},
                    PaperCase{"PaperSettingOfGermany", {"LC_PAPER=de_DE.UTF-8", "LANG=en_US.UTF-8"}, {}, "595 x 842"},
                    PaperCase{"CanadianLocale", {"LANG=fr_CA.UTF-8"}, {}, "612 x 792"},
                    PaperCase{"BritishLocale", {"LANG=en_GB.UTF-8"}, {}, "595 x 842"},
                    PaperCase{"LocaleWithoutCountry", {"LANG=C.UTF-8"}, {}, "595 x 842"},
                    PaperCase{"AllCategoriesFirst", {"LC_ALL=es_MX.UTF-8", "LC_PAPER=de_DE.UTF-8"}, {}, "612 x 792"}),
    [](const testing::TestParamInfo<PaperCase>& info) { return info.param.name; });

// Every paper --paper names, in any case, either way up: the page has the
// paper's size, and every word stands within the 10 pt margins.
TEST_F(Cli, ReportOnEveryPaperKeepsItsWordsWithinTheMargins)
{
    // Sizes in points, as pdfinfo rounds them.
    const struct
    {
        const char* paper;
        double width;  // pt, portrait
        double height;
    } papers[] = {
        {"A5", 420, 595},       {"a4", 595, 842},        {"a3", 842, 1191}, {"letter", 612, 792}, {"Legal", 612, 1008},
        {"TABLOID", 792, 1224}, {"executive", 522, 756}, {"b5", 499, 709},  {"jis-b5", 516, 729},
    };
    // pdftotext -bbox prints each word with its box as xMin, yMin, xMax and yMax, in points from
    // the top-left.
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">)re");
    for (const auto& paper : papers) {
        for (const bool landscape : {false, true}) {
            SCOPED_TRACE(std::string(paper.paper) + (landscape ? " landscape" : " portrait"));
            std::vector<std::string> args = {"calc",
                                             "--lanes",
                                             "3",
                                             "--width",
                                             "12",
                                             "--offset",
                                             "2",
                                             "--speed",
                                             "60",
                                             "--config",
                                             "multilane-divided",
                                             "--pavement",
                                             "concrete",
                                             "--barrier",
                                             "--project",
                                             "P-17",
                                             "--report",
                                             file("r.pdf").string(),
                                             "--paper",
                                             paper.paper};
            if (landscape)
                args.emplace_back("--landscape");
            const Finished calc = cli(args);
            ASSERT_EQ(calc.status, 0) << calc.err;
            // In landscape the portrait width and height swap.
            const double width = landscape ? paper.height : paper.width;
            const double height = landscape ? paper.width : paper.height;
            std::ostringstream size;
            // A double streamed with default formatting prints 595 as "595", matching pdfinfo's
            // whole numbers.
            size << "Page size:       " << width << " x " << height << " pts";
            const std::string info = run("pdfinfo", {file("r.pdf").string()}).out;
            EXPECT_NE(info.find(size.str()), std::string::npos) << info;

            const std::string boxes = run("pdftotext", {"-bbox", file("r.pdf").string(), "-"}).out;
            std::size_t words = 0;
            for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator();
                 ++it, ++words) {
                const auto& m = *it;
                // Each box must stand at least 10 pt from each page edge, give or take 0.5 pt; on
                // portrait A4, xMax may reach 595 - 10 + 0.5 = 585.5.
                EXPECT_GE(std::stod(m[1]), 10 - 0.5) << m[0];
                EXPECT_GE(std::stod(m[2]), 10 - 0.5) << m[0];
                EXPECT_LE(std::stod(m[3]), width - 10 + 0.5) << m[0];
                EXPECT_LE(std::stod(m[4]), height - 10 + 0.5) << m[0];
            }
            // More than 30 words must be found, so a page with no text cannot pass the margin
            // checks for want of words.
            EXPECT_GT(words, 30u);
        }
    }
}

// --- report write failures ----------------------------------------------

const std::vector<std::string> ReportedCalculation = {"--lanes",    "2",       "--width",  "12",       "--offset",
                                                      "2",          "--speed", "60",       "--config", "2-lane-2-way",
                                                      "--pavement", "asphalt", "--barrier"};
// Written to the target first where a test checks that a failed write leaves it unchanged.
const std::string OldReport = "%PDF-1.4 the report written before\n";

class ReportWriteFailure : public Cli
{
protected:
    // Runs calc with the report going to target: the result is still given,
    // the failure named with the file and the reason, and the status is 3.
    void expectFailure(const fs::path& target, const std::string& reason,
                       const std::vector<std::string>& environment = {"LC_ALL=C"})
    {
        // The site computes to 35.89044 in, so only the report's write can fail.
        std::vector<std::string> args = {"calc", "--report", target.string()};
        args.insert(args.end(), ReportedCalculation.begin(), ReportedCalculation.end());
        const Finished calc = run(PCB_CLI, args, {}, environment);
        // Status 3 while the result still goes to standard output.
        EXPECT_EQ(calc.status, 3);
        EXPECT_EQ(calc.out, "Figure: Pic1\nMaximum deflection: 35.89044 in\n");
        // Qt may say something of its own before.
        const std::string message =
            "pcb-deflection-cli calc: The report could not be written to " + target.string() + ": " + reason + ".\n";
        // Only the end of standard error is compared, after whatever Qt prints first.
        EXPECT_TRUE(calc.err.ends_with(message)) << calc.err;
    }

    // What stands in folder, each file with its content.
    static std::map<std::string, std::string> Contents(const fs::path& folder)
    {
        // Maps each file name to its contents, so an equality check also proves no partial or
        // temporary file was left beside the report.
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::directory_iterator(folder))
            contents[entry.path().filename().string()] = FileText(entry.path());
        return contents;
    }
};

TEST_F(ReportWriteFailure, MissingFolder)
{
    // The folder is not created to make the write succeed.
    expectFailure(file("missing/report.pdf"), "No such file or directory");
    EXPECT_FALSE(fs::exists(file("missing")));
}

// As root a rename over /dev/full would replace the device itself.
TEST_F(ReportWriteFailure, DeviceWithoutSpace)
{
    // Writing to /dev/full fails with the disk-full error.
    expectFailure("/dev/full", "No space left on device");
    // It must still be a character device afterwards.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A nearly full disk takes the first part of the PDF and then refuses: the
// part goes, the report already there stays as it was.
TEST_F(ReportWriteFailure, FullDisk)
{
    // Mounting needs root; without it the test is skipped, not failed.
    SmallFileSystem disk(file("disk"), 8);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    std::ofstream(file("disk/report.pdf"), std::ios::binary) << OldReport;
    expectFailure(file("disk/report.pdf"), "No space left on device");
    // Only the old report remains, with its old contents.
    EXPECT_EQ(Contents(file("disk")), (std::map<std::string, std::string>{{"report.pdf", OldReport}}));
}

TEST_F(ReportWriteFailure, ReadOnlyDisk)
{
    // Room to write the old report before the file system is made read-only.
    SmallFileSystem disk(file("disk"), 64);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    std::ofstream(file("disk/report.pdf"), std::ios::binary) << OldReport;
    ASSERT_TRUE(disk.makeReadOnly());
    expectFailure(file("disk/report.pdf"), "Read-only file system");
    EXPECT_EQ(Contents(file("disk")), (std::map<std::string, std::string>{{"report.pdf", OldReport}}));
}

// Without a font the text would come out as black bars: no report at all.
TEST_F(ReportWriteFailure, NoFontInstalled)
{
    // A fontconfig file with a cache folder and no font folders, so no font can be found.
    std::ofstream(file("fonts.conf")) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>"
                                      << file("font-cache").string() << "</cachedir></fontconfig>\n";
    fs::create_directory(file("out"));
    std::ofstream(file("out/report.pdf"), std::ios::binary) << OldReport;
    // FONTCONFIG_FILE points fontconfig at that file for this run only.
    expectFailure(file("out/report.pdf"), "no installed font can draw its text",
                  {"LC_ALL=C", "FONTCONFIG_FILE=" + file("fonts.conf").string()});
    // The report already in the folder stays, and nothing is added beside it.
    EXPECT_EQ(Contents(file("out")), (std::map<std::string, std::string>{{"report.pdf", OldReport}}));
}

}  // namespace
