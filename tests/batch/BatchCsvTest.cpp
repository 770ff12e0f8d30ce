/*
 * These tests run BatchCsv on CSV text held in strings and check what it writes and what it
 * refuses. BatchCsv writes a canonical output and returns a BatchDialect. Only after that call can
 * BatchNumberOutput rewrite the output's numbers with the separator it decided. For the
 * command-line form, DialectOutput then writes the result in the file's delimiter, encoding and
 * byte order mark, and must be finished. The helpers Batch, BatchAsWritten, Records and
 * ReadAsASheet are shared by the parameterised suites. Those suites cover whole-row results,
 * spreadsheet exports, the decimal-separator rules, the clear-space columns and refused files with
 * their line and column.
 */
#include "batch/BatchCsv.h"
#include "batch/BatchNumberOutput.h"
#include "batch/CsvReader.h"
#include "batch/DialectOutput.h"
#include "calculation/CalculateMaximumDeflection.h"
#include "calculation/ResultText.h"
#include "tests/support/Utf16Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace
{

using namespace std::string_literals;

// The eight input columns in lower case and in their plain order; most cases build their files
// from it and put the data rows after it.
const std::string Header = "site,lanes,width,offset,speed,config,pavement,barrier";
// The batch keeps the input's columns and appends four result columns. It ends in LF because the
// header lines in these inputs end in LF, and the header's line end becomes the output's.
const std::string OutputHeader = Header + ",total_offset,deflection,figure,message\n";
// The message expected when the lane count disagrees with the configuration, as with 3 lanes and
// 2-lane-2-way; the name and wording are matched exactly as they stand.
const std::string LaneWarning = "Warning!: The number of lanes entered is not equal to the nb of lanes selected";
// The message expected for more than 5 lanes, as with 7 lanes and multilane-divided. It ends in
// '!', so the report sentence added in HandsOnTheRowsOfAReport follows it with no period.
const std::string TooManyLanes =
    "The number of lanes for both divided and undivided roadways should be less than or equal to 5!";
// Appended after a message whose outcome would end the program; it starts with a space because it
// follows that message's own period.
const std::string BatchGoesOn = " The row was not computed; the batch goes on.";

// One run of BatchCsv: the refusal, if any, and the text written, with its numbers already
// formatted.
struct Batched
{
    // Set only when BatchCsv refused the file; the suites of good files assert it is empty before
    // comparing output.
    std::optional<BatchCsvError> error;
    // On a refusal this holds what Batch received before the fault; BatchAsWritten leaves it
    // empty.
    std::string output;
};

// What BatchCsv held, its numbers written with the separator decided.
std::string WithNumbers(const std::string& held, const BatchDialect& dialect)
{
    // Collects what BatchNumberOutput passes on. BatchNumberOutput is itself a stream buffer, and
    // it takes the delimiter and both decimal marks of the dialect.
    std::stringbuf text;
    BatchNumberOutput numbers(text, dialect.delimiter, dialect.decimalSeparator, dialect.fileDecimalMark);
    // A temporary ostream bound to the number buffer pushes the held text through it in one
    // insertion.
    std::ostream(&numbers) << held;
    // Asks the buffer to pass on anything it still holds, so that text.str() sees the whole output
    // and not just what had been flushed.
    numbers.pubsync();
    return text.str();
}

// The output in UTF-8 (or what was written before a fault, its numbers with
// the point).
Batched Batch(const std::string& input, const BatchDecimal& decimal = {})
{
    // The input is read from memory, so nothing here depends on files or the console.
    std::istringstream in(input);
    std::ostringstream out;
    // The decimal choice is forwarded unchanged; the default {} leaves the decision to the file.
    auto done = BatchCsv(in, out, decimal);
    // No dialect comes back on a refusal, so a default-constructed BatchDialect formats what was
    // written before the fault.
    if (!done)
        return {std::move(done.error()), WithNumbers(out.str(), {})};
    // On success the returned dialect decides the separator of every number written.
    return {std::nullopt, WithNumbers(out.str(), done.value())};
}

// The output as the command line writes it: in the file's dialect.
Batched BatchAsWritten(const std::string& input)
{
    // Unlike Batch, no decimal choice is passed, so the separator comes only from the file's own
    // cells, booleans, delimiter or the locale.
    std::istringstream in(input);
    std::ostringstream canonical;
    auto done = BatchCsv(in, canonical);
    // On a refusal the output stays empty, so tests using this helper must check the error first.
    if (!done)
        return {std::move(done.error()), {}};
    std::ostringstream out;
    // DialectOutput writes to out in the delimiter, encoding and byte order mark that BatchCsv
    // found in the input.
    DialectOutput dialect(out, done.value());
    std::ostream written(&dialect);
    // The numbers are formatted first, then the whole text goes through the dialect writer.
    written << WithNumbers(canonical.str(), done.value());
    // finish() must be called before out is read, and it must report success; a false return fails
    // the calling test without stopping it.
    EXPECT_TRUE(dialect.finish());
    return {std::nullopt, out.str()};
}

// Capitalised, tab-separated column names, as a spreadsheet's Unicode text export writes them.
const std::string TabHeader = "Site\tLanes\tWidth\tOffset\tSpeed\tConfig\tPavement\tBarrier";
// A row in that form: the caption "2 Lane 2 Way", the capitalised pavement and the German boolean
// WAHR.
const std::string TabRow = "North\t2\t12\t2\t60\t2 Lane 2 Way\tAsphalt\tWAHR";

using Fields = std::vector<std::string>;

// Parses CSV text with CsvReader, which finds the delimiter itself, and returns every record.
// Reader errors are not checked here.
std::vector<Fields> Records(const std::string& text)
{
    std::istringstream in(text);
    CsvReader reader(in);
    std::vector<Fields> records;
    // The fields vector is reused for each record, and the loop ends when next() returns false.
    for (std::vector<std::string_view> fields; reader.next(fields);)
        records.emplace_back(fields.begin(), fields.end());
    return records;
}

// A file BatchCsv must accept, and its whole expected output with the numbers written with the
// point.
struct GoodCase
{
    // Also serves as the test's name through the name generator at the end of the instantiation,
    // so it must stay a valid identifier.
    const char* name;
    std::string input;
    std::string output;
};

// Found by gtest through argument-dependent lookup, so a failing case prints its name rather than
// its fields.
void PrintTo(const GoodCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchCsvComputes : public testing::TestWithParam<GoodCase>
{
};

// Each case runs as a whole file of its own, so a row's result depends only on the rows around it
// in that file.
TEST_P(BatchCsvComputes, EachRowOnItsOwn)
{
    const Batched batched = Batch(GetParam().input);
    // The message after << is evaluated only when the assertion fails, so *batched.error is
    // dereferenced only when it is set.
    ASSERT_FALSE(batched.error) << BatchCsvErrorText(*batched.error);
    EXPECT_EQ(batched.output, GetParam().output);
}

// Each computed row ends with total_offset, deflection, figure and message. For example,
// A,2,12,2,60,2-lane-2-way,asphalt,yes gains 20,35.89044,Pic1 and an empty message. Rows that are
// not computed leave the deflection empty. Some also leave the total offset and figure empty, when
// a cell is not read or the numbers overflow.
INSTANTIATE_TEST_SUITE_P(
    Files, BatchCsvComputes,
    testing::Values(
        GoodCase{"HeaderOnly", Header + "\n", OutputHeader},
        // Without space_behind the clear space's names are the file's own.
        GoodCase{"ColumnNamedLikeAClearSpaceOne", "fits," + Header + "\nmaybe,A,2,12,2,60,2-lane-2-way,asphalt,yes",
                 "fits," + OutputHeader + "maybe,A,2,12,2,60,2-lane-2-way,asphalt,yes,20,35.89044,Pic1,\n"},
        GoodCase{"HeaderWithoutLineEnd", Header, OutputHeader},
        // The header's line end is the output's.
        GoodCase{"AsphaltAndConcreteWithCrlf",
                 Header + "\r\nA,2,12,2,60,2-lane-2-way,asphalt,yes\nB,3,12,2,60,multilane-divided,concrete,yes",
                 Header + ",total_offset,deflection,figure,message\r\n"
                          "A,2,12,2,60,2-lane-2-way,asphalt,yes,20,35.89044,Pic1,\r\n"
                          "B,3,12,2,60,multilane-divided,concrete,yes,32,27.97996,M3,\r\n"},
        // "CSV (Macintosh)": a lone CR ends every line; LF comes out.
        GoodCase{"CarriageReturnsAlone",
                 Header + "\r\rA,2,12,2,60,2-lane-2-way,asphalt,yes\r\"two\rlines\",3,12,2,60,multilane-divided,"
                          "concrete,yes\r",
                 OutputHeader + "A,2,12,2,60,2-lane-2-way,asphalt,yes,20,35.89044,Pic1,\n"
                                "\"two\rlines\",3,12,2,60,multilane-divided,concrete,yes,32,27.97996,M3,\n"},
        // Texts are read as the input window reads them, then echoed as given.
        GoodCase{"TextsAsTyped", Header + "\nC,2.5, 12 ft ,1e0,65,2-lane-2-way,concrete,yes\n",
                 OutputHeader + "C,2.5, 12 ft ,1e0,65,2-lane-2-way,concrete,yes,19,26.18417,Pic1,\n"},
        GoodCase{"QuotedFieldsRequoted",
                 Header + "\n\"North, \"\"km 4\"\"\",2,12,2,60,2-lane-2-way,asphalt,yes\n\"two\nlines\",,,,,,,no\n",
                 OutputHeader + "\"North, \"\"km 4\"\"\",2,12,2,60,2-lane-2-way,asphalt,yes,20,35.89044,Pic1,\n"
                                "\"two\nlines\",,,,,,,no,,,,\"Not computed: column \"\"lanes\"\" is empty; column "
                                "\"\"width\"\" is empty; column \"\"offset\"\" is empty; column \"\"speed\"\" is "
                                "empty\"\n"},
        // The batch goes on past a row whose outcome ends the program, and says so.
        GoodCase{"RowThatEndsTheProgram",
                 Header + "\nA,3,12,2,60,2-lane-2-way,asphalt,yes\nB,2,12,2,60,2-lane-2-way,asphalt,yes\n",
                 OutputHeader + "A,3,12,2,60,2-lane-2-way,asphalt,yes,32,,Pic1,\"" + LaneWarning + "." + BatchGoesOn +
                     "\"\nB,2,12,2,60,2-lane-2-way,asphalt,yes,20,35.89044,Pic1,\n"},
        GoodCase{"OverflowBeforeTheTotalOffset", Header + "\nA,40000,12,2,60,multilane-divided,asphalt,yes\n",
                 OutputHeader +
                     "A,40000,12,2,60,multilane-divided,asphalt,yes,,,,"
                     "\"Overflow: the numbers entered are too large to calculate with." +
                     BatchGoesOn + "\"\n"},
        // The window's 0 after the more-than-5 message stays: the model was evaluated.
        GoodCase{"TooManyLanesHidesTheFigure", Header + "\nA,7,12,2,60,multilane-divided,asphalt,yes\n",
                 OutputHeader +
                     "A,7,12,2,60,multilane-divided,asphalt,yes,80,,,\"Total Offset (D): 80 ft lies beyond the "
                     "tables' 8 to 62 ft; the deflection is extrapolated.; " +
                     TooManyLanes + "\"\n"},
        // Rows not computed have no deflection, not a 0 that reads as one.
        GoodCase{"BarrierNotSelected", Header + "\nA,2,12,2,60,2-lane-2-way,asphalt,no\n",
                 OutputHeader +
                     "A,2,12,2,60,2-lane-2-way,asphalt,no,20,,Pic1,Not computed: barrier type not selected\n"},
        GoodCase{"NoPavement", Header + "\nA,2,12,2,60,2-lane-2-way,,yes\n",
                 OutputHeader + "A,2,12,2,60,2-lane-2-way,,yes,20,,Pic1,Not computed: no pavement type selected\n"},
        // Not computed comes before the lane count is looked at.
        GoodCase{"NoPavementAndTooManyLanes", Header + "\nA,7,12,2,60,multilane-divided,,yes\n",
                 OutputHeader + "A,7,12,2,60,multilane-divided,,yes,80,,,Not computed: no pavement type selected\n"},
        // A cell not read whole: the row is not computed, and that alone is said.
        GoodCase{"NotReadWholeThenNothingElse", Header + "\nA,\"3,5,0\",12,2,60,2-lane-2-way,,yes\n",
                 OutputHeader + "A,\"3,5,0\",12,2,60,2-lane-2-way,,yes,,,,\"Not computed: \"\"3,5,0\"\" in column "
                                "\"\"lanes\"\" holds a digit after the number read (3)\"\n"},
        // Control characters from the file reach a message escaped; the echoed fields are the file's own.
        GoodCase{"ControlCharactersInMessagesEscaped",
                 Header + "\nA\x1b,2\0009,\"12\x1b[1m\r\",2,60,2-lane-2-way,asphalt,yes\n"s,
                 OutputHeader + "A\x1b,2\0009,\"12\x1b[1m\r\",2,60,2-lane-2-way,asphalt,yes,,,,"s +
                     "\"Not computed: \"\"2\\x009\"\" in column \"\"lanes\"\" holds a digit after the number read "
                     "(2); \"\"12\\x1B[1m\\r\"\" in column \"\"width\"\" holds a digit after the number read (12)\"\n"},
        // An optional project column, and any other, is carried through in its place.
        GoodCase{"ProjectAndOtherColumnsCarriedThrough",
                 "Project,site,lanes,width,offset,speed,notes,config,pavement,barrier\n"
                 "P-17,A,2,12,2,60,\"wet, in spring\",2-lane-2-way,asphalt,yes\n",
                 "Project,site,lanes,width,offset,speed,notes,config,pavement,barrier,total_offset,deflection,figure,"
                 "message\n"
                 "P-17,A,2,12,2,60,\"wet, in spring\",2-lane-2-way,asphalt,yes,20,35.89044,Pic1,\n"},
        // The output keeps the file's delimiter, and the header as written.
        GoodCase{"SemicolonsOut",
                 "\xEF\xBB\xBF Site;Lanes;Width;Offset;Speed;Config;Pavement;Barrier\r\n"
                 "\"A;1\";3;12;2;60;2 Lane 2 Way;Asphalt;Yes\r\n",
                 " Site;Lanes;Width;Offset;Speed;Config;Pavement;Barrier;total_offset;deflection;figure;message\r\n"
                 "\"A;1\";3;12;2;60;2 Lane 2 Way;Asphalt;Yes;32;;Pic1;\"" +
                     LaneWarning + "." + BatchGoesOn + "\"\r\n"}),
    [](const testing::TestParamInfo<GoodCase>& info) { return info.param.name; });

// A field holding the other delimiter is quoted, so that the output's header
// shows its delimiter first, as the input's did.
TEST(BatchCsv, OutputReadsBackWithTheSameDelimiter)
{
    // The first column's name holds a comma but the row uses semicolons, so the output must quote
    // that name to keep ';' as the delimiter a reader detects.
    const Batched batched = Batch("\"Route, km\";site;lanes;width;offset;speed;config;pavement;barrier\n"
                                  "1,5;A;2;12;2;60;;;no\n");
    ASSERT_FALSE(batched.error);
    // The unquoted "1,5" in the data row is the route's text, not a number, and it is carried
    // through as it stands.
    EXPECT_EQ(batched.output, "\"Route, km\";site;lanes;width;offset;speed;config;pavement;barrier;"
                              "total_offset;deflection;figure;message\n"
                              "1,5;A;2;12;2;60;;;no;20;;;Not computed: no pavement type selected and barrier type not "
                              "selected\n");
    // Reading the output back must give 9 input fields plus 4 results in the data row. That holds
    // only if the reader takes ';' as the delimiter, not the comma inside the quoted name.
    EXPECT_EQ(Records(batched.output).at(1).size(), 13u);
}

// Rows are read, computed and written many at a time; each must still come
// out as it would alone, in order, whether blocks end by their number of rows
// or by the length of what they carry through.
TEST(BatchCsv, EveryRowAsIfAlone)
{
    // A leading notes column carried through ahead of the known columns.
    const std::string header = "notes,site,lanes,width,offset,speed,config,pavement,barrier";
    std::string file = header + "\n";
    std::string expected;
    // 300 rows, so the batch must split them across several blocks.
    for (int r = 0; r < 300; ++r) {
        // Every 7th row has a quoted note with doubled quotes, which must come out requoted the
        // same way.
        std::string notes = r % 7 == 0 ? "\"say \"\"" + std::to_string(r) + "\"\", then go\"" : "n" + std::to_string(r);
        // Rows 5-7, 102-104, 199-201 and 296-298 each carry 400,000 bytes of notes, so a block
        // also ends on the length of its carried text.
        if (r % 97 >= 5 && r % 97 <= 7)  // three in a block: more than it holds of carried text
            notes = std::string(400'000, 'x');
        // Lanes cycle 2, 3, 4 against 2-lane-2-way, so some rows carry the lane warning. Offsets
        // run 0.5 to 8.5, and every 5th row has no pavement and is not computed.
        const std::string row = notes + ",S" + std::to_string(r) + "," + std::to_string(2 + r % 3) + ",12," +
                                std::to_string(r % 9) + ".5,60,2-lane-2-way," + (r % 5 == 0 ? "" : "asphalt") + ",yes";
        file += row + "\n";
        // The reference: the same row batched alone under the same header.
        const Batched alone = Batch(header + "\n" + row + "\n");
        ASSERT_FALSE(alone.error);
        // Drops the header line; the notes have no line breaks, so the first '\n' ends the header.
        expected += alone.output.substr(alone.output.find('\n') + 1);
    }
    const Batched all = Batch(file);
    ASSERT_FALSE(all.error) << BatchCsvErrorText(*all.error);
    const std::string rows = all.output.substr(all.output.find('\n') + 1);
    // Sizes are compared first so that a mismatch reports two lengths rather than megabytes of
    // text.
    EXPECT_EQ(rows.size(), expected.size());
    // EXPECT_TRUE on == prints only the expression on failure, not the two large strings.
    EXPECT_TRUE(rows == expected);
}

// The rows a report gets, in input order, each under its project column or
// else its site; a row without a deflection gets no page and says so.
TEST(BatchCsv, HandsOnTheRowsOfAReport)
{
    // The rows P-17 and East get pages. East's project cell is a single space, so it goes under
    // its site. P-18 has 3 lanes with 2-lane-2-way and gets the lane warning. P-19 has no
    // pavement. P-20 has 7 lanes.
    const std::string file = "Project,site,lanes,width,offset,speed,config,pavement,barrier\n"
                             "P-17,North,2,12,2,60,2-lane-2-way,asphalt,yes\n"
                             "P-18,South,3,12,2,60,2-lane-2-way,asphalt,yes\n"
                             " ,East,3,12,2,60,multilane-divided,asphalt,yes\n"
                             "P-19,Mid,3,12,2,60,multilane-divided,,yes\n"
                             "P-20,West,7,1,1.5,60,multilane-divided,concrete,yes\n";
    struct Page
    {
        std::string project;
        std::string lanes;
    };
    std::vector<Page> pages;
    std::istringstream in(file);
    std::ostringstream out;
    // The fourth argument is called once for each row that gets a page, in input order.
    const auto done = BatchCsv(in, out, {}, [&pages](const BatchReportRow& row) {
        // The project and lane texts are copied into the vector at the call.
        pages.push_back({std::string(row.projectNumber), row.inputs.laneCountText});
    });
    ASSERT_TRUE(done);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].project, "P-17");
    EXPECT_EQ(pages[1].project, "East");
    EXPECT_EQ(pages[1].lanes, "3");
    // Row indices count the header, so index 2 is P-18, 3 East, 4 P-19 and 5 P-20.
    const auto rows = Records(WithNumbers(out.str(), done.value()));
    // The report sentence is appended after the message's own closing period.
    EXPECT_EQ(rows.at(2).back(), LaneWarning + "." + BatchGoesOn + " It has no page in the report.");
    // East was computed, so it has a page and its message stays empty.
    EXPECT_EQ(rows.at(3).back(), "");
    // The not-computed message has no period of its own, so one is added before the report
    // sentence.
    EXPECT_EQ(rows.at(4).back(), "Not computed: no pavement type selected. It has no page in the report.");
    EXPECT_EQ(rows.at(5).back(), TooManyLanes + " It has no page in the report.");

    // Without a report the messages stay as they were.
    EXPECT_EQ(Records(Batch(Header + "\nSouth,3,12,2,60,2-lane-2-way,asphalt,yes\n").output).at(1).back(),
              LaneWarning + "." + BatchGoesOn);
    // Without a report, the not-computed message keeps its bare form with no period.
    EXPECT_EQ(Records(Batch(Header + "\nMid,3,12,2,60,multilane-divided,,yes\n").output).at(1).back(),
              "Not computed: no pavement type selected");
}

// Three sites as a person writes them by hand, and the same sites as
// spreadsheets export them.
const std::string PlainSites = Header + "\n"
                                        "North,2,12,2,60,2-lane-2-way,asphalt,yes\n"
                                        "South,3,11.5,4,45,multilane-divided,concrete,yes\n"
                                        "East,4,12,2,55,4-lane-undivided,concrete,no\n";

// A spreadsheet export of the three plain sites, with the dialect its output is expected to have.
struct SheetCase
{
    // Also the test's name, through the generator at the end of the instantiation.
    const char* name;
    std::string file;
    // How the output is to be written: as the file was.
    char delimiter = ',';
    // Whether total_offset and deflection are expected with ',' in place of '.'.
    bool decimalComma = false;
    TextEncoding encoding = TextEncoding::Utf8;
    // Whether the output is expected to begin with a byte order mark.
    bool byteOrderMark = false;
};

void PrintTo(const SheetCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchCsvReadsSpreadsheets : public testing::TestWithParam<SheetCase>
{
};

// The records of a text in any dialect, but those whose fields are all empty
// or blank, and the dialect the reader found.
struct Read
{
    // Only records with at least one field holding something other than spaces or tabs.
    std::vector<Fields> records;
    char delimiter;
    TextEncoding encoding;
    bool byteOrderMark;
};

// Reads text of any dialect and keeps only its non-blank records. This lets a file with blank or
// empty rows compare equal, row by row, to one without them.
Read ReadAsASheet(const std::string& text)
{
    std::istringstream in(text);
    CsvReader reader(in);
    // Placeholders only: the dialect members are overwritten once all records have been read.
    Read read{{}, ',', TextEncoding::Utf8, false};
    for (std::vector<std::string_view> fields; reader.next(fields);) {
        // A record of empty fields, or of fields of spaces or tabs, such as ";;;;;;;" or "   ", is
        // skipped.
        if (std::any_of(fields.begin(), fields.end(),
                        [](std::string_view f) { return f.find_first_not_of(" \t") != std::string_view::npos; }))
            read.records.emplace_back(fields.begin(), fields.end());
    }
    // Any reader error fails the test; the streamed message dereferences the error only in that
    // case, when it is set.
    EXPECT_EQ(reader.error(), nullptr) << reader.error()->message;
    // Queried after the loop, so they report what the reader found over the whole text.
    read.delimiter = reader.delimiter();
    read.encoding = reader.encoding();
    read.byteOrderMark = reader.byteOrderMark();
    return read;
}

TEST_P(BatchCsvReadsSpreadsheets, AsThePlainFile)
{
    const SheetCase& sheet = GetParam();
    // The reference output: the plain file, batched with its numbers written with the point.
    const Batched plain = Batch(PlainSites);
    const Batched batched = BatchAsWritten(sheet.file);
    ASSERT_FALSE(batched.error) << BatchCsvErrorText(*batched.error);
    const std::vector<Fields> expected = Records(plain.output);
    // The sheet's own records, which may be reordered, padded or carry extra columns, are what the
    // output must carry through.
    const std::vector<Fields> input = ReadAsASheet(sheet.file).records;
    const Read output = ReadAsASheet(batched.output);
    EXPECT_EQ(output.delimiter, sheet.delimiter);
    EXPECT_EQ(output.encoding, sheet.encoding);
    EXPECT_EQ(output.byteOrderMark, sheet.byteOrderMark);
    // The plain file has a header and three sites, so four records are expected.
    ASSERT_EQ(output.records.size(), expected.size());
    // The sheet's blank rows are dropped by ReadAsASheet on both sides. Any output rows the batch
    // writes for them must therefore be blank too.
    ASSERT_EQ(output.records.size(), input.size());
    const char point = sheet.decimalComma ? ',' : '.';
    for (std::size_t r = 0; r < output.records.size(); ++r) {
        const Fields& row = output.records[r];
        // The file's own columns carried through as they stand, then the same
        // results, the numbers with the file's decimal separator.
        ASSERT_EQ(row.size(), input[r].size() + 4) << "row " << r;
        // The leading fields must match the input exactly, the header included, so names such as "
        // Site " keep their padding.
        EXPECT_EQ(Fields(row.begin(), row.end() - 4), input[r]) << "row " << r;
        // The last four fields of the reference row: total_offset, deflection, figure and message.
        Fields results(expected[r].end() - 4, expected[r].end());
        // The header row's result names have no decimal marks to change.
        if (r > 0) {
            // Only total_offset and deflection are numbers here; the figure and message are
            // compared as they stand.
            std::replace(results[0].begin(), results[0].end(), '.', point);
            std::replace(results[1].begin(), results[1].end(), '.', point);
        }
        EXPECT_EQ(Fields(row.end() - 4, row.end()), results) << "row " << r;
    }
}

// German settings: a byte order mark, semicolons, CRLF and a decimal comma. It also has rows of
// empty fields, one between sites and two at the end.
const std::string GermanSites = "\xEF\xBB\xBFSite;Lanes;Width;Offset;Speed;Config;Pavement;Barrier\r\n"
                                "North;2;12;2;60;2 Lane 2 Way;Asphalt;WAHR\r\n"
                                ";;;;;;;\r\n"
                                "South;3;11,5;4;45;Multilane Divided;Concrete;WAHR\r\n"
                                "East;4;12;2;55;4 Lane Undivided;Concrete;FALSCH\r\n"
                                ";;;;;;;\r\n"
                                ";;;;;;;\r\n";
// Tab-separated with a decimal comma and German booleans. It serves with a byte order mark as
// UTF-8 and, through Utf16Text, as UTF-16 in either byte order.
const std::string UnicodeSites = TabHeader + "\r\n" + TabRow +
                                 "\r\n"
                                 "South\t3\t11,5\t4\t45\tMultilane Divided\tConcrete\tWAHR\r\n"
                                 "East\t4\t12\t2\t55\t4 Lane Undivided\tConcrete\tFALSCH\r\n";

// Each case names the dialect expected back. The defaults are comma, point, UTF-8 and no byte
// order mark. For instance, "Semicolons" changes only the delimiter and keeps the point, while
// "GermanCommas" keeps the comma delimiter but takes the decimal comma.
INSTANTIATE_TEST_SUITE_P(
    Exports, BatchCsvReadsSpreadsheets,
    testing::Values(
        SheetCase{"Plain", PlainSites},
        SheetCase{"ByteOrderMark", "\xEF\xBB\xBF" + PlainSites, ',', false, TextEncoding::Utf8, true},
        SheetCase{"Crlf", Header + "\r\n"
                                   "North,2,12,2,60,2-lane-2-way,asphalt,yes\r\n"
                                   "South,3,11.5,4,45,multilane-divided,concrete,yes\r\n"
                                   "East,4,12,2,55,4-lane-undivided,concrete,no\r\n"},
        SheetCase{"CapitalisedPaddedHeader", " Site ,LANES,Width\t, Offset,SPEED,Config,Pavement,Barrier\n"
                                             "North,2,12,2,60,2-lane-2-way,asphalt,yes\n"
                                             "South,3,11.5,4,45,multilane-divided,concrete,yes\n"
                                             "East,4,12,2,55,4-lane-undivided,concrete,no\n"},
        SheetCase{"ReorderedColumns", "barrier,pavement,config,speed,offset,width,lanes,site\n"
                                      "yes,asphalt,2-lane-2-way,60,2,12,2,North\n"
                                      "yes,concrete,multilane-divided,45,4,11.5,3,South\n"
                                      "no,concrete,4-lane-undivided,55,2,12,4,East\n"},
        SheetCase{"ExtraColumns", "route,site,lanes,width,milepost,offset,speed,config,pavement,barrier,notes,\n"
                                  "US 1,North,2,12,\"4,5\",2,60,2-lane-2-way,asphalt,yes,,\n"
                                  "SR 9,South,3,11.5,,4,45,multilane-divided,concrete,yes,\"bridge\ndeck\",x\n"
                                  ",East,4,12,7,2,55,4-lane-undivided,concrete,no,wet,\n"},
        // Semicolons with decimal points: the numbers written have the point too.
        SheetCase{"Semicolons",
                  "site;lanes;width;offset;speed;config;pavement;barrier\n"
                  "North;2;12;2;60;2-lane-2-way;asphalt;yes\n"
                  "South;3;11.5;4;45;multilane-divided;concrete;yes\n"
                  "East;4;12;2;55;4-lane-undivided;concrete;no\n",
                  ';', false},
        SheetCase{"BlankLines", "\n" + Header +
                                    "\n\n"
                                    "North,2,12,2,60,2-lane-2-way,asphalt,yes\n"
                                    "   \n"
                                    "South,3,11.5,4,45,multilane-divided,concrete,yes\r\n"
                                    "\t\r\n"
                                    "East,4,12,2,55,4-lane-undivided,concrete,no\n\n\n"},
        SheetCase{"RowsOfEmptyFields", ",,,,,,,\n" + Header +
                                           "\n"
                                           "North,2,12,2,60,2-lane-2-way,asphalt,yes\n"
                                           ",,,,,,,\n"
                                           "South,3,11.5,4,45,multilane-divided,concrete,yes\n"
                                           "\"\",, ,,,\"\",,\n"
                                           "East,4,12,2,55,4-lane-undivided,concrete,no\n"
                                           ",,\n"},
        SheetCase{"CaptionsAsNames", Header + "\n"
                                              "North,2,12,2,60,2 Lane 2 Way,Asphalt,yes\n"
                                              "South,3,11.5,4,45,Multilane Divided,Concrete,yes\n"
                                              "East,4,12,2,55, 4 lane UNDIVIDED ,CONCRETE,no\n"},
        SheetCase{"BarrierTrueFalse", Header + "\n"
                                               "North,2,12,2,60,2-lane-2-way,asphalt,TRUE\n"
                                               "South,3,11.5,4,45,multilane-divided,concrete,true\n"
                                               "East,4,12,2,55,4-lane-undivided,concrete,False\n"},
        SheetCase{"BarrierOneZero", Header + "\n"
                                             "North,2,12,2,60,2-lane-2-way,asphalt,1\n"
                                             "South,3,11.5,4,45,multilane-divided,concrete,1\n"
                                             "East,4,12,2,55,4-lane-undivided,concrete,0\n"},
        SheetCase{"BarrierYN", Header + "\n"
                                        "North,2,12,2,60,2-lane-2-way,asphalt,y\n"
                                        "South,3,11.5,4,45,multilane-divided,concrete, Y \n"
                                        "East,4,12,2,55,4-lane-undivided,concrete,n\n"},
        SheetCase{"BarrierInCapitals", Header + "\n"
                                                "North,2,12,2,60,2-lane-2-way,asphalt,YES\n"
                                                "South,3,11.5,4,45,multilane-divided,concrete,Yes\n"
                                                "East,4,12,2,55,4-lane-undivided,concrete,NO\n"},
        SheetCase{"BarrierInFrenchAndSpanish", Header + "\n"
                                                        "North,2,12,2,60,2-lane-2-way,asphalt,VRAI\n"
                                                        "South,3,11.5,4,45,multilane-divided,concrete,"
                                                        "Verdadero\n"
                                                        "East,4,12,2,55,4-lane-undivided,concrete,faux\n"},
        SheetCase{"BarrierInItalianAndDutch", Header + "\n"
                                                       "North,2,12,2,60,2-lane-2-way,asphalt,VERO\n"
                                                       "South,3,11.5,4,45,multilane-divided,concrete,waar\n"
                                                       "East,4,12,2,55,4-lane-undivided,concrete,ONWAAR\n"},
        SheetCase{"BarrierInPortugueseAndSwedish", Header + "\n"
                                                            "North,2,12,2,60,2-lane-2-way,asphalt,VERDADEIRO\n"
                                                            "South,3,11.5,4,45,multilane-divided,concrete,SANT\n"
                                                            "East,4,12,2,55,4-lane-undivided,concrete,Falskt\n"},
        // Ä and Ł in either case.
        SheetCase{"BarrierInFinnishAndPolish", Header + "\n"
                                                        "North,2,12,2,60,2-lane-2-way,asphalt,tosi\n"
                                                        "South,3,11.5,4,45,multilane-divided,concrete,"
                                                        "PRAWDA\n"
                                                        "East,4,12,2,55,4-lane-undivided,concrete,"
                                                        "Ep\xC3\x84tosi\n"},
        SheetCase{"BarrierFalseInPolishSmall", Header + "\n"
                                                        "North,2,12,2,60,2-lane-2-way,asphalt,1\n"
                                                        "South,3,11.5,4,45,multilane-divided,concrete,1\n"
                                                        "East,4,12,2,55,4-lane-undivided,concrete,"
                                                        "fa\xC5\x82sz\n"},
        SheetCase{"EverythingAtOnce",
                  "\xEF\xBB\xBF"
                  "Notes ; BARRIER;Pavement;Config;Speed;Offset;Width;Lanes;Site;Route\r\n"
                  "\r\n"
                  "\"a;b\";Yes;Asphalt;2 Lane 2 Way;60;2;12;2;North;\"US 1\"\r\n"
                  ";1;Concrete;Multilane Divided;45;4;11.5;3;South;\r\n"
                  " \r\n"
                  "\"say \"\"hi\"\"\";N;concrete;4 Lane Undivided;55;2;12;4;East;x\r\n"
                  "\r\n",
                  ';', false, TextEncoding::Utf8, true},
        // German settings: semicolons, decimal commas, WAHR and
        // FALSCH, formatted empty rows at the end.
        SheetCase{"GermanSemicolons", GermanSites, ';', true, TextEncoding::Utf8, true},
        // LibreOffice's default export under German settings: commas,
        // and the decimal commas quoted.
        SheetCase{"GermanCommas",
                  Header + "\n"
                           "North,2,12,2,60,2-lane-2-way,asphalt,WAHR\n"
                           "South,3,\"11,5\",4,45,multilane-divided,concrete,WAHR\n"
                           "East,4,12,2,55,4-lane-undivided,concrete,FALSCH\n",
                  ',', true},
        SheetCase{"GermanTabs", "\xEF\xBB\xBF" + UnicodeSites, '\t', true, TextEncoding::Utf8, true},
        SheetCase{"UnicodeTextLittleEndian", Utf16Text(Utf16Order::Little, UnicodeSites), '\t', true,
                  TextEncoding::Utf16LittleEndian, true},
        SheetCase{"UnicodeTextBigEndian", Utf16Text(Utf16Order::Big, UnicodeSites), '\t', true,
                  TextEncoding::Utf16BigEndian, true},
        // Unquoted commas and semicolons in its texts, as
        // LibreOffice leaves them in tab-separated text.
        SheetCase{"UnicodeTextWithCommasInTheHeader",
                  Utf16Text(Utf16Order::Little, "Notes, remarks\t" + TabHeader +
                                                    "\r\n"
                                                    "a; b\t" +
                                                    TabRow +
                                                    "\r\n"
                                                    "\tSouth\t3\t11.5\t4\t45\tmultilane-divided\tconcrete\tyes\r\n"
                                                    "\u00e9\tEast\t4\t12\t2\t55\t4-lane-undivided\tconcrete\tno\r\n"),
                  '\t', false, TextEncoding::Utf16LittleEndian, true}),
    [](const testing::TestParamInfo<SheetCase>& info) { return info.param.name; });

// The separator is decided for the whole file: the numbers written before the
// field that decides it get it too, however far into the file that comes,
// and whichever separator was written first.
TEST(BatchCsv, ALateDecimalMarkReachesTheNumbersBeforeIt)
{
    // The same file in each delimiter. The decision must reach the numbers already written,
    // whichever mark the file takes.
    for (const char delimiter : {',', '\t', ';'}) {
        const std::string d(1, delimiter);
        // The semicolon file uses the point; the comma and tab files use the comma as decimal
        // mark.
        const char separator = delimiter == ';' ? '.' : ',';
        std::string width = delimiter == ';' ? "11.5" : "11,5";
        // In a comma-separated file a decimal comma must be quoted, or it would split the field.
        if (delimiter == ',')
            width = "\"" + width + "\"";
        std::string file = "site" + d + "lanes" + d + "width" + d + "offset" + d + "speed" + d + "config" + d +
                           "pavement" + d + "barrier\n";
        // Only the last of 3000 rows carries a fractional width, so the mark is decided at the
        // very end of the file.
        const std::size_t count = 3000;
        for (std::size_t r = 0; r < count; ++r) {
            // Speeds cycle 30 to 69, so the deflections differ from row to row; every other row
            // has width 12.
            file += "S" + std::to_string(r) + d + "3" + d + (r + 1 == count ? width : "12") + d + "4" + d +
                    std::to_string(30 + r % 40) + d + "multilane-divided" + d + "concrete" + d + "yes\n";
        }
        const Batched batched = BatchAsWritten(file);
        ASSERT_FALSE(batched.error) << BatchCsvErrorText(*batched.error);
        const Read output = ReadAsASheet(batched.output);
        ASSERT_EQ(output.delimiter, delimiter);
        ASSERT_EQ(output.records.size(), count + 1);
        for (std::size_t r = 1; r <= count; ++r) {
            const Fields& row = output.records[r];
            // The reference is computed directly with the separator expected. The loop index r - 1
            // is the file row, because output row 0 is the header.
            const CalculationOutcome outcome =
                CalculateMaximumDeflection({"3", r == count ? "11.5" : "12", "4", std::to_string(30 + (r - 1) % 40),
                                            Configuration::MultilaneDivided, Pavement::Concrete, true},
                                           std::string(1, separator));
            // Width 11.5 gives a total offset of 32.75, written "32,75" or "32.75"; width 12 gives
            // the whole number 34.
            ASSERT_EQ(row.at(8), r == count ? std::string("32") + separator + "75" : "34") << "row " << r;
            // Every deflection, including those written long before the last row, must carry the
            // separator decided at the end.
            ASSERT_EQ(row.at(9), ResultText(*outcome.findings.deflection, std::string(1, separator))) << "row " << r;
        }
    }
}

// A file, the decimal choice passed to BatchCsv, and the separator and note expected back.
struct DecimalCase
{
    const char* name;
    std::string file;
    // The first member, when set, decides whatever the file holds. The cases fall back to the
    // second only after every other rule: CommasAndYes gives ',' with ',' and TabsAndOne '.' with
    // '.'.
    BatchDecimal decimal;
    char separator;
    // The note expected on the dialect; it stays empty unless the file's number fields disagree.
    std::string note;
};

void PrintTo(const DecimalCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchCsvDecides : public testing::TestWithParam<DecimalCase>
{
};

// The first rule that applies decides the separator of every number written;
// only a file whose number fields disagree earns a note.
TEST_P(BatchCsvDecides, TheDecimalSeparatorOnce)
{
    const DecimalCase& c = GetParam();
    std::istringstream in(c.file);
    std::ostringstream canonical;
    // The canonical output is kept apart so that it can be formatted with the returned dialect
    // afterwards.
    const auto done = BatchCsv(in, canonical, c.decimal);
    ASSERT_TRUE(done) << BatchCsvErrorText(done.error());
    EXPECT_EQ(done.value().decimalSeparator, c.separator);
    EXPECT_EQ(done.value().decimalNote, c.note);
    std::ostringstream out;
    // Written as the command line writes it, so the deflections are checked in the file's own
    // dialect.
    DialectOutput dialect(out, done.value());
    std::ostream written(&dialect);
    written << WithNumbers(canonical.str(), done.value());
    ASSERT_TRUE(dialect.finish());
    const Read output = ReadAsASheet(out.str());
    const Fields& header = output.records.at(0);
    // The deflection column is found by name, since a file may add columns such as space_behind.
    const auto column = std::find(header.begin(), header.end(), "deflection") - header.begin();
    std::size_t deflections = 0;
    for (std::size_t r = 1; r < output.records.size(); ++r) {
        const std::string& deflection = output.records[r].at(static_cast<std::size_t>(column));
        // Rows not computed have no deflection to check.
        if (deflection.empty())
            continue;
        ++deflections;
        // The other mark must not appear, so a deflection like "35.89044" fails a case expecting
        // ','.
        EXPECT_EQ(deflection.find(c.separator == ',' ? '.' : ','), std::string::npos) << deflection;
        EXPECT_NE(deflection.find(c.separator), std::string::npos) << deflection;
    }
    // At least one deflection must have been checked, or the case would pass without testing
    // anything.
    EXPECT_GT(deflections, 0u);
}

// A computed site of the given width and barrier, then one of the later
// width, if any.
std::string Sites(char delimiter, const std::string& width, const std::string& barrier, const std::string& later = {})
{
    // The plain header with each comma replaced by the delimiter.
    std::string header = Header;
    std::replace(header.begin(), header.end(), ',', delimiter);
    const std::string d(1, delimiter);
    // The columns after width: offset 2, speed 60, 2-lane-2-way and asphalt, then the barrier. For
    // example, Sites(';', "11,5", "WAHR") gives the data row
    // A;2;11,5;2;60;2-lane-2-way;asphalt;WAHR.
    const std::string rest = d + "2" + d + "60" + d + "2-lane-2-way" + d + "asphalt" + d;
    std::string file = header + "\nA" + d + "2" + d + width + rest + barrier + "\n";
    // A second site B is added only for a non-empty later width, always with barrier yes.
    if (!later.empty())
        file += "B" + d + "2" + d + later + rest + "yes\n";
    return file;
}

// Follows the line, column and cell that the note names first.
const std::string MixedNote = " has a decimal comma, but other numbers of the file have a decimal point; the "
                              "numbers written have the point";

INSTANTIATE_TEST_SUITE_P(
    Rules, BatchCsvDecides,
    testing::Values(
        // The user's choice, whatever the file says.
        DecimalCase{"ChosenPoint", Sites(';', "11,5", "WAHR"), {'.', ','}, '.', ""},
        DecimalCase{"ChosenComma", Sites(',', "11.5", "TRUE"), {',', '.'}, ',', ""},
        DecimalCase{"ChosenOverAMix", Sites(',', "11.5", "yes", "\"12,5\""), {',', '.'}, ',', ""},
        // The number fields, where they agree, over the booleans, the delimiter and the locale.
        DecimalCase{"Points", Sites(';', "11.5", "WAHR"), {std::nullopt, ','}, '.', ""},
        DecimalCase{"Commas", Sites(',', "\"11,5\"", "TRUE"), {std::nullopt, '.'}, ',', ""},
        DecimalCase{"CommasWithTabs", Sites('\t', "11,5", "yes"), {std::nullopt, '.'}, ',', ""},
        // Where they disagree, the point, and a note on the first comma.
        DecimalCase{"PointThenComma",
                    Header + "\nA,2,12,2,60,2-lane-2-way,asphalt,TRUE\nB,2,11.5,2,60,2-lane-2-way,asphalt,TRUE\n"
                             "C,2,\"12,5\",2,60,2-lane-2-way,asphalt,TRUE\n",
                    {std::nullopt, ','},
                    '.',
                    "line 4, column \"width\": \"12,5\"" + MixedNote},
        DecimalCase{"CommasFirstInTheRow",
                    "site;lanes;width;offset;speed;config;pavement;barrier\nA;2;12;2,5;60,5;2-lane-2-way;asphalt;yes\n"
                    "B;2;11.5;2;60;2-lane-2-way;asphalt;yes\n",
                    {std::nullopt, ','},
                    '.',
                    "line 2, column \"offset\": \"2,5\"" + MixedNote},
        DecimalCase{"CommaInSpaceBehind",
                    Header + ",space_behind\nA,2,12,2,60,2-lane-2-way,asphalt,yes,\"40,5\"\n"
                             "B,2,12,2.5,60,2-lane-2-way,asphalt,yes,\n",
                    {std::nullopt, ','},
                    '.',
                    "line 2, column \"space_behind\": \"40,5\"" + MixedNote},
        // Whole numbers: a spreadsheet's booleans in its language.
        DecimalCase{"True", Sites(';', "12", "TRUE"), {std::nullopt, ','}, '.', ""},
        DecimalCase{"False", Sites('\t', "12", "FALSE", "12"), {std::nullopt, ','}, '.', ""},
        DecimalCase{"Wahr", Sites(',', "12", "WAHR"), {std::nullopt, '.'}, ',', ""},
        DecimalCase{"Vrai", Sites(',', "12", "VRAI"), {std::nullopt, '.'}, ',', ""},
        DecimalCase{"Vero", Sites('\t', "12", "VERO"), {std::nullopt, '.'}, ',', ""},
        DecimalCase{"FalszInCapitals", Sites(',', "12", "FA\xC5\x81SZ", "12"), {std::nullopt, '.'}, ',', ""},
        // The lower case, yes and the like, or two languages: nothing; then a ';' delimiter.
        DecimalCase{"LowerCase", Sites(',', "12", "wahr"), {std::nullopt, '.'}, '.', ""},
        DecimalCase{"LowerCaseTrue", Sites(',', "12", "true"), {std::nullopt, ','}, ',', ""},
        DecimalCase{
            "TwoLanguages", Sites(';', "12", "TRUE", "12") + "C;2;12;2;60;;;WAHR\n", {std::nullopt, '.'}, ',', ""},
        DecimalCase{"SemicolonsAndYes", Sites(';', "12", "yes"), {std::nullopt, '.'}, ',', ""},
        // Else the locale's.
        DecimalCase{"CommasAndYes", Sites(',', "12", "yes"), {std::nullopt, ','}, ',', ""},
        DecimalCase{"TabsAndOne", Sites('\t', "12", "1"), {std::nullopt, '.'}, '.', ""}),
    [](const testing::TestParamInfo<DecimalCase>& info) { return info.param.name; });

// The clear space's columns say what calc --space-behind says, as numbers.
TEST(BatchCsv, ClearSpaceColumnsFollowTheScans)
{
    // Adding space_behind adds five more columns to the output. spare is space_behind minus the
    // deflection: at 45 mph the deflection is 31.32983, so 32 gives 0.6701736 and 30 gives
    // -1.329826.
    const std::string input = Header + ",space_behind\n"
                                       "Short,2,12,2,45,2-lane-2-way,asphalt,yes,30\n"
                                       "Spare,2,12,2,45,2-lane-2-way,asphalt,yes,32\n"
                                       "Nowhere,2,12,2,70,2-lane-2-way,concrete,yes,0\n"
                                       "Everywhere,2,12,2,45,2-lane-2-way,asphalt,yes,1000\n"
                                       "NoSpace,2,12,2,45,2-lane-2-way,asphalt,yes, \n"
                                       "NotComputed,2,12,2,45,2-lane-2-way,,yes,30\n"
                                       "TwoSpeedRuns,4,12,2,40,4-lane-undivided,asphalt,yes,30\n"
                                       "Tiny,2,12,2,60,2-lane-2-way,asphalt,yes,35.89044\n";
    const Batched batched = Batch(input);
    ASSERT_FALSE(batched.error) << BatchCsvErrorText(*batched.error);
    const std::vector<Fields> records = Records(batched.output);
    // The header and eight sites.
    ASSERT_EQ(records.size(), 9u);
    // After the four usual results come fits, spare, max_speed and max_offset, so the header has
    // 17 names.
    EXPECT_EQ(records[0],
              (Fields{"site", "lanes", "width", "offset", "speed", "config", "pavement", "barrier", "space_behind",
                      "total_offset", "deflection", "figure", "message", "fits", "spare", "max_speed", "max_offset"}));
    // Fields from index 12: the message, then the four clear-space columns.
    const auto clearSpace = [&](std::size_t r) { return Fields(records[r].begin() + 12, records[r].end()); };
    EXPECT_EQ(clearSpace(1), (Fields{"", "no", "-1.329826", "42", "none"}));
    EXPECT_EQ(clearSpace(2), (Fields{"", "yes", "0.6701736", "46", "6.1"}));
    // 0 inches fits nowhere: spare is minus the concrete deflection at 70 mph, and both limits are
    // "none".
    EXPECT_EQ(clearSpace(3), (Fields{"", "no", "-27.5156", "none", "none"}));
    // 1000 inches gives spare 968.6702. The limits are reported as the largest values, 100 mph and
    // 60 ft, marked as extrapolated.
    EXPECT_EQ(clearSpace(4), (Fields{"Largest design speed that fits: 100 mph or more (extrapolated); Largest barrier "
                                     "offset that fits: 60 ft or more (extrapolated)",
                                     "yes", "968.6702", "100", "60"}));
    // A space_behind of only a space counts as empty, and all five fields stay empty.
    EXPECT_EQ(clearSpace(5), (Fields{"", "", "", "", ""}));
    // A row not computed has only the message and no clear-space numbers.
    EXPECT_EQ(clearSpace(6), (Fields{"Not computed: no pavement type selected", "", "", "", ""}));
    // max_speed keeps its meaning, every speed below it fitting; the message
    // adds the run past it.
    EXPECT_EQ(clearSpace(7), (Fields{"Largest design speed that fits: 28 mph (extrapolated); Design speeds that fit: 1 "
                                     "to 28 mph (extrapolated); 31 to 33 mph",
                                     "no", "-3.930084", "28", "none"}));
    // space_behind equal to the written deflection still leaves a tiny positive spare, since the
    // deflection is kept to more digits than are written.
    EXPECT_EQ(clearSpace(8), (Fields{"", "yes", "0.000001920166", "60", "2"}));
}

// spare, max_speed and max_offset are numbers of the file's dialect, which a
// decimal comma in space_behind decides, however late it comes.
TEST(BatchCsv, ClearSpaceNumbersTakeTheFilesDecimalComma)
{
    // Both rows are at 45 mph; only row B's space_behind, "32,5", holds a decimal comma.
    const std::string row = ",2,12,2,45,2-lane-2-way,asphalt,yes,";
    // Row A is written before B's cell is read, yet its numbers must take the comma too.
    const Batched batched = BatchAsWritten(Header + ",space_behind\nA" + row + "32\nB" + row + "\"32,5\"\n");
    ASSERT_FALSE(batched.error) << BatchCsvErrorText(*batched.error);
    const Read output = ReadAsASheet(batched.output);
    ASSERT_EQ(output.records.size(), 3u);
    // From total_offset on: the deflection 31,32983 and spare 0,6701736 (32 minus 31.32983) both
    // take the file's comma.
    EXPECT_EQ(Fields(output.records[1].begin() + 9, output.records[1].end()),
              (Fields{"20", "31,32983", "Pic1", "", "yes", "0,6701736", "46", "6,1"}));
    // spare 1,170174 is 32.5 minus 31.32983. The message's offsets keep the point, because
    // messages are not rewritten.
    EXPECT_EQ(Fields(output.records[2].begin() + 9, output.records[2].end()),
              (Fields{"20", "31,32983", "Pic1", "Barrier offsets that fit: 0 to 7.9 ft; 8.1 to 8.6 ft", "yes",
                      "1,170174", "47", "7,9"}));
}

// A file BatchCsv must refuse, with where and how it says so.
struct BadCase
{
    const char* name;
    std::string input;
    std::size_t line;
    // The header name in quotes as the file wrote it, a bare column number where no name applies
    // (as in "2" or "9"), or empty.
    std::string column;
    // The check is a substring search, so a case names only the part that matters.
    std::string message;  // a part of it
};

void PrintTo(const BadCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchCsvRefuses : public testing::TestWithParam<BadCase>
{
};

TEST_P(BatchCsvRefuses, NamingTheLineAndColumn)
{
    const Batched batched = Batch(GetParam().input);
    ASSERT_TRUE(batched.error);
    // The line counts physical lines, so a quoted line break moves the later rows down, as in
    // TooManyFieldsAfterAQuotedLineBreak.
    EXPECT_EQ(batched.error->line, GetParam().line);
    EXPECT_EQ(batched.error->column, GetParam().column);
    // Matched anywhere in the message; on failure the whole message is printed.
    EXPECT_NE(batched.error->message.find(GetParam().message), std::string::npos) << batched.error->message;
}

// A valid row, so that a refusal in a later row cannot be blamed on this one.
const std::string Row = "A,2,12,2,60,2-lane-2-way,asphalt,yes\n";

// The refusal names the row where it happens and the column it concerns. A field one byte past
// CsvReader::MaxFieldLength is refused with the limit named, 1048576 bytes. Escaped control
// characters show that file bytes reach the message as visible escapes.
INSTANTIATE_TEST_SUITE_P(
    Files, BatchCsvRefuses,
    testing::Values(
        BadCase{"Empty", "", 1, "", "no header row"}, BadCase{"BlankLinesOnly", "\n \r\n\t\n", 1, "", "no header row"},
        BadCase{"HeaderNotClosed", "site,\"lanes\n", 1, "2", "not closed"},
        BadCase{"ColumnMissing", "site,lanes,width,offset,speed,config,pavement\n" + Row, 1, "\"barrier\"",
                "no such column; the header must name site, lanes, width, offset, speed, config, pavement and barrier"},
        BadCase{"ColumnMisspelt", "site,lanes,width,offset,speed,configuration,pavement,barrier\n" + Row, 1,
                "\"config\"", "no such column"},
        BadCase{"ColumnTwice", Header + ", Lanes \n", 1, "\"Lanes\"",
                "a second \"lanes\" column (the first is column 2)"},
        BadCase{"ProjectTwice", "project," + Header + ",PROJECT\n", 1, "\"PROJECT\"", "a second \"project\" column"},
        BadCase{"OutputColumnInTheInput", Header + ",Deflection\n", 1, "\"Deflection\"",
                "\"deflection\" is a column the batch writes"},
        BadCase{"ClearSpaceColumnInTheInput", Header + ",space_behind,MAX_SPEED\n", 1, "\"MAX_SPEED\"",
                "\"max_speed\" is a column the batch writes"},
        BadCase{"SpaceBehindTwice", Header + ",space_behind,Space_Behind\n", 1, "\"Space_Behind\"",
                "a second \"space_behind\" column"},
        BadCase{"NegativeSpaceBehind", Header + ",space_behind\nA,2,12,2,60,2-lane-2-way,asphalt,yes,-3\n", 2,
                "\"space_behind\"", "unknown space_behind \"-3\" (expected a number of inches, 0 or more, or empty)"},
        BadCase{"SpaceBehindNotANumber", Header + ",space_behind\nA,2,12,2,60,2-lane-2-way,asphalt,yes,12 in\n", 2,
                "\"space_behind\"", "unknown space_behind \"12 in\""},
        BadCase{"TooFewFields", Header + "\n" + Row + "B,2,12,2,60,2-lane-2-way,asphalt\n", 3, "\"barrier\"",
                "the row has 7 fields, the header 8"},
        BadCase{"TooManyFieldsAfterAQuotedLineBreak",
                Header + "\n\"A\nB\",2,12,2,60,2-lane-2-way,asphalt,yes\nC,2,12,2,60,2-lane-2-way,asphalt,yes,x\n", 4,
                "9", "the row has 9 fields"},
        BadCase{"QuoteNotClosed", Header + "\n" + Row + "\"B,2,12\n", 3, "\"site\"", "not closed"},
        BadCase{"QuoteInsideField", Header + "\n" + Row + "B,2\"x\",12,2,60,,,no\n", 3, "\"lanes\"", "quote"},
        BadCase{"CommaAfterAQuoteInASemicolonFile",
                "site;lanes;width;offset;speed;config;pavement;barrier\n"
                "\"B\",2;12;2;60;;;no\n",
                2, "\"site\"", "after a closing quote"},
        BadCase{"FieldTooLong",
                Header + "\n" + Row + "A,2,12,2,60,," + std::string(CsvReader::MaxFieldLength + 1, 'a') + ",yes\n", 3,
                "\"pavement\"", "field longer than 1048576 bytes"},
        BadCase{"UnknownConfig", Header + "\n" + Row + "B,2,12,2,60,2-lanes,asphalt,yes\n", 3, "\"config\"",
                "unknown config \"2-lanes\" (expected 2-lane-2-way, 3-lane-undivided, 4-lane-undivided, "
                "5-lane-undivided, multilane-divided, 2 Lane 2 Way, 3 Lane Undivided, 4 Lane Undivided, "
                "5 Lane Undivided, Multilane Divided, in any case, or empty)"},
        BadCase{"UnknownPavement", "Pavement ,site,lanes,width,offset,speed,config,barrier\ngravel,B,2,12,2,60,,yes\n",
                2, "\"Pavement\"", "unknown pavement \"gravel\" (expected asphalt, concrete, in any case, or empty)"},
        BadCase{"UnknownBarrier", Header + "\nB,2,12,2,60,,asphalt,maybe\n", 2, "\"barrier\"",
                "unknown barrier \"maybe\" (expected yes, no, true, false, 1, 0, y, n, or a spreadsheet's TRUE or "
                "FALSE in its language)"},
        BadCase{"UnknownBarrierInUnicodeText",
                Utf16Text(Utf16Order::Little, TabHeader + "\r\nA\t2\t12\t2\t60\t\tasphalt\tja\r\n"), 2, "\"Barrier\"",
                "unknown barrier \"ja\""},
        BadCase{"WrongFieldCountInUnicodeText",
                Utf16Text(Utf16Order::Big, TabHeader + "\r\n" + TabRow + "\r\nB\t2,5\r\n"), 3, "\"Width\"",
                "the row has 2 fields, the header 8"},
        BadCase{"EmptyBarrier", Header + "\nB,2,12,2,60,,asphalt,\n", 2, "\"barrier\"", "unknown barrier \"\""},
        // What came from the file is escaped in the error.
        BadCase{"ControlCharactersInAFieldEscaped", Header + "\nB,2,12,2,60,2\x1b[0m,asphalt,yes\n", 2, "\"config\"",
                "unknown config \"2\\x1B[0m\""},
        BadCase{"ControlCharactersInAColumnNameEscaped", Header + ",no\ate\nB,2,12,2,60,,asphalt,yes\n", 2,
                "\"no\\x07te\"", "the row has 8 fields, the header 9"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

// The error is built from its line, column and message. An empty column leaves out the column part
// and its comma.
TEST(BatchCsvErrorText, NamesTheLineAndTheColumnWhereThereIsOne)
{
    EXPECT_EQ(BatchCsvErrorText({3, "\"config\"", "unknown config \"x\""}),
              "line 3, column \"config\": unknown config \"x\"");
    EXPECT_EQ(BatchCsvErrorText({1, "", "no header row"}), "line 1: no header row");
}

}  // namespace
