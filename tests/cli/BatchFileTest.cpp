// The batch command with files as spreadsheets save them, and its report
// written page by page: what reaches standard output and the disk.
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/Utf16Text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

// Content of a report already on disk; after a failed run it is compared byte for byte to show the
// file was left as it was.
const std::string OldReport = "%PDF-1.4 the report written before\n";

// Each test gets its own scratch folder. The program runs with "run" as its working folder, and
// the files a test writes and reads go in "out", so Contents of "out" sees only those.
class BatchFile : public testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directory(dir_ / "run");
        fs::create_directory(dir_ / "out");
    }

    // A place for the files a test writes and reads, apart from the streams.
    fs::path file(const std::string& name) const { return dir_ / "out" / name; }

    // Runs the batch subcommand with the given arguments and input under LC_ALL=C, so the locale's
    // separator is the point unless a test sets its own environment.
    ProgramRun batch(const std::vector<std::string>& args, const std::string& input = {}) const
    {
        std::vector<std::string> batchArgs = {"batch"};
        batchArgs.insert(batchArgs.end(), args.begin(), args.end());
        return RunProgram(dir_ / "run", PCB_CLI, batchArgs, input, {"LC_ALL=C"});
    }

    // Runs another program, such as pdfinfo or pdftotext, on files the test made, with no input.
    ProgramRun run(const std::string& program, const std::vector<std::string>& args) const
    {
        return RunProgram(dir_ / "run", program, args, {}, {"LC_ALL=C"});
    }

    // What stands in a folder, each file with its content.
    static std::map<std::string, std::string> Contents(const fs::path& folder)
    {
        // Keyed by file name, so two folders compare equal whatever order the directory lists them
        // in; files are read in binary, so line ends and every byte come through unchanged.
        std::map<std::string, std::string> contents;
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            contents[entry.path().filename().string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return contents;
    }

private:
    // scratch_ is declared before dir_, so it is constructed first and dir_ can take its path.
    ScratchFolder scratch_{"pcb-batch-test"};
    const fs::path dir_ = scratch_.path();
};

// --- dialects -----------------------------------------------------------

struct DialectCase
{
    const char* name;
    std::string input;
    std::string output;
};

// Prints only the case's name for a failing case, not its input and output bytes.
void PrintTo(const DialectCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture's folders, with a dialect case as the parameter.
class BatchDialects : public BatchFile, public testing::WithParamInterface<DialectCase>
{
};

// Written back as the spreadsheet saved it: its encoding, byte order mark,
// delimiter and decimal separator; rows of empty fields are passed over.
TEST_P(BatchDialects, WrittenBackAsSaved)
{
    // No arguments: the file comes through standard input and its results through standard output,
    // with no error text at all.
    const ProgramRun result = batch({}, GetParam().input);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, GetParam().output);
}

// The header as a spreadsheet saves it with semicolons; Tabs turns it into the tab-separated
// forms.
const std::string SheetHeader = "Site;Lanes;Width;Offset;Speed;Config;Pavement;Barrier";
// The four result columns follow the input's, in this order.
const std::string SheetOutputHeader = SheetHeader + ";total_offset;deflection;figure;message\n";
const std::string GermanRow = "B;3;12,5;4,5;45;Multilane Divided;Concrete;WAHR";
// The result fields for GermanRow, with the row's decimal comma and an empty message.
const std::string GermanResult = ";35,75;25,84188;M3;\n";

// Every semicolon becomes a tab, including any inside a field's text.
std::string Tabs(std::string text)
{
    for (char& c : text)
        c = c == ';' ? '\t' : c;
    return text;
}

// The header's line end is the output's.
std::string Crlf(const std::string& text)
{
    // Every LF becomes CR LF; text that already has CR before LF would come out with two CRs, so
    // only LF-ended text is passed in.
    std::string crlf;
    for (const char c : text)
        crlf += c == '\n' ? "\r\n" : std::string(1, c);
    return crlf;
}

// Each case is named by its name field through the generator below, so the names must differ and
// suit googletest's test names. In the German cases the rows of empty fields are dropped from the
// output. In the quoted one, results with a decimal comma are quoted as the input's numbers were.
// In the padded one the row's two extra empty fields are kept, so that output row ends ";M3;;;".
INSTANTIATE_TEST_SUITE_P(
    Sheets, BatchDialects,
    testing::Values(
        DialectCase{"GermanSemicolons",
                    "\xEF\xBB\xBF" + SheetHeader + "\r\n" + GermanRow + "\r\n;;;;;;;\r\n;;;;;;;\r\n",
                    Crlf("\xEF\xBB\xBF" + SheetOutputHeader + GermanRow + GermanResult)},
        DialectCase{"GermanCommasQuoted",
                    "Site,Lanes,Width,Offset,Speed,Config,Pavement,Barrier\n"
                    "B,3,\"12,5\",\"4,5\",45,Multilane Divided,Concrete,WAHR\n,,,,,,,\n",
                    "Site,Lanes,Width,Offset,Speed,Config,Pavement,Barrier,total_offset,deflection,figure,message\n"
                    "B,3,\"12,5\",\"4,5\",45,Multilane Divided,Concrete,WAHR,\"35,75\",\"25,84188\",M3,\n"},
        // As Excel saves it: its "sep=" line first, the system's code page
        // (Windows-1252 here, "Stra\xDF" "e"), no byte order mark, rows padded
        // to the longest; all written back so.
        DialectCase{"ExcelSeparatorLineAndPadding",
                    "sep=;\r\n" + SheetHeader +
                        "\r\nStra\xDF"
                        "e;3;12,5;4,5;45;Multilane Divided;Concrete;WAHR;;\r\n",
                    Crlf("sep=;\n" + SheetOutputHeader +
                         "Stra\xDF"
                         "e;3;12,5;4,5;45;Multilane Divided;Concrete;WAHR" +
                         ";35,75;25,84188;M3;;;\n")},
        DialectCase{"UsCommas",
                    "Site,Lanes,Width,Offset,Speed,Config,Pavement,Barrier\r\n"
                    "B,3,12.5,4.5,45,Multilane Divided,Concrete,TRUE\r\n",
                    "Site,Lanes,Width,Offset,Speed,Config,Pavement,Barrier,total_offset,deflection,figure,message\r\n"
                    "B,3,12.5,4.5,45,Multilane Divided,Concrete,TRUE,35.75,25.84188,M3,\r\n"},
        // "CSV (Macintosh)": every line ends in a lone CR; LF comes out.
        DialectCase{"MacintoshCarriageReturns",
                    "Site,Lanes,Width,Offset,Speed,Config,Pavement,Barrier\r"
                    "B,3,12.5,4.5,45,Multilane Divided,Concrete,TRUE\r,,,,,,,\r",
                    "Site,Lanes,Width,Offset,Speed,Config,Pavement,Barrier,total_offset,deflection,figure,message\n"
                    "B,3,12.5,4.5,45,Multilane Divided,Concrete,TRUE,35.75,25.84188,M3,\n"},
        DialectCase{"UnicodeTextLittleEndian",
                    Utf16Text(Utf16Order::Little, Tabs(SheetHeader + "\r\n" + GermanRow + "\r\n")),
                    Utf16Text(Utf16Order::Little, Crlf(Tabs(SheetOutputHeader + GermanRow + GermanResult)))},
        DialectCase{
            "UnicodeTextBigEndianWithAName",
            Utf16Text(Utf16Order::Big, Tabs(SheetHeader + "\r\nBr\xC3\xBC"
                                                          "cke;3;12.5;4.5;45;Multilane "
                                                          "Divided;Concrete;VRAI\r\n")),
            Utf16Text(Utf16Order::Big, Crlf(Tabs(SheetOutputHeader + "Br\xC3\xBC"
                                                                     "cke;3;12.5;4.5;45;Multilane "
                                                                     "Divided;Concrete;VRAI;35.75;25.84188;M3;\n")))},
        DialectCase{"TabsInUtf8", Tabs(SheetHeader + "\n" + GermanRow + "\n"),
                    Tabs(SheetOutputHeader + GermanRow + GermanResult)}),
    [](const testing::TestParamInfo<DialectCase>& info) { return info.param.name; });

TEST_F(BatchFile, RefusesUnicodeTextNamingTheLineAndColumn)
{
    const ProgramRun result =
        batch({}, Utf16Text(Utf16Order::Little, Tabs(SheetHeader + "\r\n" + GermanRow + "\r\nC;2;12;2;60;;;ja\r\n")));
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "pcb-deflection-cli batch: line 3, column \"Barrier\": unknown barrier \"ja\" (expected yes, "
                          "no, true, false, 1, 0, y, n, or a spreadsheet's TRUE or FALSE in its language)\n");
}

// --- the decimal separator ------------------------------------------------

const std::string WholeSites = "site,lanes,width,offset,speed,config,pavement,barrier\n"
                               "A,2,12,2,60,2-lane-2-way,asphalt,yes\n";

struct SeparatorCase
{
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::vector<std::string> environment;
    std::string deflection;  // as written
    // Expected standard error; empty where no note is given.
    std::string err;
};

void PrintTo(const SeparatorCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchSeparators : public BatchFile, public testing::WithParamInterface<SeparatorCase>
{
};

// --decimal wins; else the file; where the file tells nothing, the locale
// that LC_ALL, LC_NUMERIC or LANG names, as for calc's result.
TEST_P(BatchSeparators, AsTheOptionTheFileOrTheLocaleSays)
{
    // Runs from the "out" folder with only the case's environment, not the LC_ALL=C that batch()
    // sets.
    const SeparatorCase& c = GetParam();
    std::vector<std::string> args = {"batch"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun result = RunProgram(file(""), PCB_CLI, args, c.input, c.environment);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, c.err);
    // The deflection is looked for between the total offset and the figure, so a comma deflection
    // must come quoted to match.
    EXPECT_NE(result.out.find(",20," + c.deflection + ",Pic1,"), std::string::npos) << result.out;
}

// Row A has whole numbers only; B's 11.5 has a point; C's 12,5 is quoted with a decimal comma.
const std::string MixedSites = "site,lanes,width,offset,speed,config,pavement,barrier\n"
                               "A,2,12,2,60,2-lane-2-way,asphalt,TRUE\n"
                               "B,2,11.5,2,60,2-lane-2-way,asphalt,TRUE\n"
                               "C,2,\"12,5\",2,60,2-lane-2-way,asphalt,TRUE\n";

INSTANTIATE_TEST_SUITE_P(
    Choices, BatchSeparators,
    testing::Values(
        SeparatorCase{"CLocale", {}, WholeSites, {"LC_ALL=C"}, "35.89044", ""},
        SeparatorCase{"PosixLocale", {}, WholeSites, {"LANG=POSIX"}, "35.89044", ""},
        SeparatorCase{"GermanLocale", {}, WholeSites, {"LC_ALL=de_DE.UTF-8"}, "\"35,89044\"", ""},
        SeparatorCase{
            "FrenchNumbers", {}, WholeSites, {"LANG=en_US.UTF-8", "LC_NUMERIC=fr_FR.UTF-8"}, "\"35,89044\"", ""},
        SeparatorCase{"UsLanguage", {}, WholeSites, {"LANG=en_US.UTF-8"}, "35.89044", ""},
        SeparatorCase{"FileOverLocale",
                      {},
                      MixedSites.substr(0, MixedSites.find("\nC")) + "\n",
                      {"LC_ALL=de_DE.UTF-8"},
                      "35.89044",
                      ""},
        SeparatorCase{"ChosenComma", {"--decimal", "comma"}, MixedSites, {"LC_ALL=C"}, "\"35,89044\"", ""},
        SeparatorCase{"ChosenPoint", {"--decimal", "point"}, WholeSites, {"LC_ALL=de_DE.UTF-8"}, "35.89044", ""},
        // Decimal points and commas both: the point, and a word on the first comma.
        SeparatorCase{"Mixed",
                      {},
                      MixedSites,
                      {"LC_ALL=de_DE.UTF-8"},
                      "35.89044",
                      "note: line 4, column \"width\": \"12,5\" has a decimal comma, but other numbers of the file "
                      "have a decimal point; the numbers written have the point\n"}),
    [](const testing::TestParamInfo<SeparatorCase>& info) { return info.param.name; });

// "dot" is not a separator word the program takes; it is refused with status 2 and no output.
TEST_F(BatchFile, RefusesAnUnknownSeparator)
{
    const ProgramRun result = batch({"--decimal", "dot"}, WholeSites);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
}

// --- read and write errors -------------------------------------------------

// What the system said goes with the file it said it of, and the status is
// that of a malformed input or of an output that could not be written.
TEST_F(BatchFile, ReadAndWriteErrorsSayWhy)
{
    // The "out" folder, used as the file the shell redirects standard input from.
    const std::string folder = file("").string();
    // sh -c runs the command with $0 set to the program and $1 to the folder; the WholeSites input
    // given to sh is what a command reads unless it redirects it.
    const auto shell = [&](const std::string& command) {
        return RunProgram(file(""), "sh", {"-c", command, PCB_CLI, folder}, WholeSites, {"LC_ALL=C"});
    };
    // "-" names standard input; reading it from a folder fails, and the system's reason ends the
    // message.
    const ProgramRun folderIn = shell("\"$0\" batch - < \"$1\"");
    EXPECT_EQ(folderIn.status, 2);
    EXPECT_EQ(folderIn.err, "pcb-deflection-cli batch: cannot read standard input: Is a directory\n");
    EXPECT_EQ(folderIn.out, "");

    const ProgramRun modelIn = shell("\"$0\" model --pavement asphalt < \"$1\"");
    EXPECT_EQ(modelIn.status, 2);
    EXPECT_EQ(modelIn.err, "pcb-deflection-cli model: cannot read standard input: Is a directory\n");

    // Each command writes to /dev/full and must end with status 3 and the reason; batch reads
    // WholeSites from sh's input.
    for (const std::string command : {"batch",
                                      "calc --lanes 2 --width 12 --offset 2 --speed 60 --pavement asphalt "
                                      "--barrier",
                                      "grid --pavement asphalt --offsets 8:8:1 --speeds 30:30:1"}) {
        const ProgramRun full = shell("\"$0\" " + command + " > /dev/full");
        EXPECT_EQ(full.status, 3) << command;
        // The message names the command's first word: for "calc --lanes ..." that is "calc", and
        // for "batch", with no space, find gives npos and substr takes the whole word.
        EXPECT_EQ(full.err, "pcb-deflection-cli " + command.substr(0, command.find(' ')) +
                                ": cannot write to standard output: No space left on device\n")
            << command;
    }
    // /dev/full must still be a character device afterwards; a run that replaced the path with a
    // regular file would show here.
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// --- the report, page by page ----------------------------------------------

const std::string Header = "site,lanes,width,offset,speed,config,pavement,barrier\n";

std::string Sites(std::size_t count)
{
    // Speeds run 30 to 80 and repeat every 51 rows, so row 51 has speed 30 again; lanes, width,
    // offset and options are the same in every row.
    std::string rows = Header;
    for (std::size_t r = 0; r < count; ++r)
        rows += "Site " + std::to_string(r) + ",2,12,2," + std::to_string(30 + r % 51) + ",2-lane-2-way,asphalt,yes\n";
    return rows;
}

TEST_F(BatchFile, ReportHasEveryPageAndNothingBeside)
{
    const std::string sites = Sites(40);
    // The run without a report gives the standard output the report run must match.
    const ProgramRun plain = batch({}, sites);
    const ProgramRun reported = batch({"--report", file("sites.pdf").string()}, sites);
    ASSERT_EQ(reported.status, 0) << reported.err;
    EXPECT_EQ(reported.out, plain.out);
    // One page per site, 40; pdfinfo pads the count after "Pages:".
    EXPECT_NE(run("pdfinfo", {file("sites.pdf").string()}).out.find("Pages:           40\n"), std::string::npos);
    // Only the report is left in "out", with no file beside it.
    EXPECT_EQ(Contents(file("")).size(), 1u);
}

// Each computed site's page is followed by its design sheet, with the clear
// space of its row where it gives one; a row without a deflection has neither.
TEST_F(BatchFile, DesignSheetsFollowTheirSitesPages)
{
    // Row B has an empty pavement; C has an empty space_behind.
    const std::string sites = "site,lanes,width,offset,speed,config,pavement,barrier,space_behind\n"
                              "A,2,12,2,60,2-lane-2-way,asphalt,yes,40\n"
                              "B,2,12,2,60,2-lane-2-way,,yes,40\n"
                              "C,3,12,2,60,multilane-divided,concrete,yes,\n";
    const std::string report = file("sites.pdf").string();
    const ProgramRun plain = batch({"--report", file("plain.pdf").string()}, sites);
    // Without --report, --design-sheet is refused with status 2, as the last check below shows.
    const ProgramRun sheets = batch({"--report", report, "--design-sheet"}, sites);
    ASSERT_EQ(sheets.status, 0) << sheets.err;
    EXPECT_EQ(sheets.out, plain.out);
    // Four pages: A's page and sheet, then C's page and sheet; B has neither. Report page 3, C's
    // page, matches page 2 of the plain report, so B has no page there either.
    EXPECT_NE(run("pdfinfo", {report}).out.find("Pages:           4\n"), std::string::npos);
    const auto page = [&](const std::string& pdf, int number) {
        const std::string n = std::to_string(number);
        return run("pdftotext", {"-raw", "-f", n, "-l", n, pdf, "-"}).out;
    };
    EXPECT_EQ(page(report, 1), page(file("plain.pdf").string(), 1));
    EXPECT_EQ(page(report, 3), page(file("plain.pdf").string(), 2));
    const std::string a = page(report, 2);
    // rfind from position 0 returns 0 only when the page starts with the text.
    EXPECT_EQ(a.rfind("DESIGN SHEET\nProject Number : A\nMaximum deflection = 35.89044 in\n", 0), 0u) << a;
    // The sheet shows the clear space from A's space_behind field and the lines that follow from
    // it.
    EXPECT_NE(a.find("Clear space = 40 in\nFits: 4.109562 in to spare\nLargest design speed that fits: 73 mph\n"
                     "Largest barrier offset that fits: 18.7 ft\n"),
              std::string::npos)
        << a;
    const std::string c = page(report, 4);
    EXPECT_EQ(c.rfind("DESIGN SHEET\nProject Number : C\nMaximum deflection = 27.97996 in\n", 0), 0u) << c;
    // C's space_behind is empty, so its sheet has no clear space line.
    EXPECT_EQ(c.find("Clear space"), std::string::npos) << c;

    // A design sheet is a page of a report.
    EXPECT_EQ(batch({"--design-sheet"}, sites).status, 2);
}

// The device refuses the first write: the output still comes, and the report's
// failure is named with the file and the reason.
TEST_F(BatchFile, ReportToADeviceWithoutSpace)
{
    const std::string sites = Sites(5);
    // The report goes to /dev/full while standard output stays whole.
    const ProgramRun result = batch({"--report", "/dev/full"}, sites);
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(result.out, batch({}, sites).out);
    // ends_with, since other lines of standard error may come before the report's message.
    EXPECT_TRUE(result.err.ends_with(
        "pcb-deflection-cli batch: The report could not be written to /dev/full: No space left on device.\n"))
        << result.err;
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// A disk that fills up part way through the pages: the part goes, the report
// already there stays as it was.
TEST_F(BatchFile, ReportOnADiskThatFillsUp)
{
    // A small file system mounted at "out/disk", which the report of 2000 sites fills; mounting it
    // needs root, and without it the test is skipped.
    SmallFileSystem disk(file("disk"), 96);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small file system needs root";
    // An earlier report stands at the path before the run.
    std::ofstream(file("disk/sites.pdf"), std::ios::binary) << OldReport;
    const ProgramRun result = batch({"--report", file("disk/sites.pdf").string()}, Sites(2000));
    EXPECT_EQ(result.status, 3);
    EXPECT_TRUE(result.err.ends_with("pcb-deflection-cli batch: The report could not be written to " +
                                     file("disk/sites.pdf").string() + ": No space left on device.\n"))
        << result.err;
    // The folder holds only the old report, unchanged: no partial report and no other file is left
    // behind.
    EXPECT_EQ(Contents(file("disk")), (std::map<std::string, std::string>{{"sites.pdf", OldReport}}));
}

// A file refused after many pages were drawn leaves nothing behind.
TEST_F(BatchFile, NoReportFromAFileRefusedMidway)
{
    // 300 good rows, then a row with only site, lanes and width, which is refused after the other
    // rows' pages were drawn.
    const std::string sites = Sites(300) + "Last,2,12\n";
    const ProgramRun fresh = batch({"--report", file("sites.pdf").string()}, sites);
    // Status 2 and no standard output: the refused row stops the whole run.
    EXPECT_EQ(fresh.status, 2);
    EXPECT_EQ(fresh.out, "");
    // No report file is made at all.
    EXPECT_TRUE(Contents(file("")).empty());

    // A report already at the path is kept as it was.
    std::ofstream(file("old.pdf"), std::ios::binary) << OldReport;
    const ProgramRun over = batch({"--report", file("old.pdf").string()}, sites);
    EXPECT_EQ(over.status, 2);
    EXPECT_EQ(Contents(file("")), (std::map<std::string, std::string>{{"old.pdf", OldReport}}));
}

}  // namespace
