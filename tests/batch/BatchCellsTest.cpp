#include "tests/batch/BatchWritten.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

// One cell in the width column of a US file (points, TRUE) and a German one
// (';', commas, WAHR), after a clean row that gives each its decimal mark.
struct CellCase
{
    const char* name;
    std::string cell;
    // The row's columns after its own in each file: computed, or the message.
    std::string us;
    std::string german;
    char germanSeparator = ',';
};

void PrintTo(const CellCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchCells : public testing::TestWithParam<CellCase>
{
};

// The cell as a CSV field, quoted where either delimiter or a quote is in it.
std::string Quoted(const std::string& cell)
{
    if (cell.find_first_of(",;\"") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (const char c : cell)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

TEST_P(BatchCells, ComputeARowOnlyFromCellsReadWhole)
{
    const CellCase& c = GetParam();
    const BatchWritten us = WriteBatch("site,lanes,width,offset,speed,config,pavement,barrier\n"
                                       "A,2,11.5,2,60,2-lane-2-way,asphalt,TRUE\n"
                                       "B,2," +
                                       Quoted(c.cell) + ",2,60,2-lane-2-way,asphalt,TRUE\n");
    EXPECT_EQ(us.output.substr(us.output.rfind("\nB,") + 1),
              "B,2," + Quoted(c.cell) + ",2,60,2-lane-2-way,asphalt,TRUE," + c.us + "\n");
    // The cells that are refused never change the file's decimal mark.
    EXPECT_EQ(us.dialect.decimalSeparator, '.');

    const BatchWritten german = WriteBatch("\xEF\xBB\xBFsite;lanes;width;offset;speed;config;pavement;barrier\r\n"
                                           "A;2;11,5;2;60;2-lane-2-way;asphalt;WAHR\r\n"
                                           "B;2;" +
                                           Quoted(c.cell) + ";2;60;2-lane-2-way;asphalt;WAHR\r\n");
    EXPECT_EQ(german.output.substr(german.output.rfind("\nB;") + 1),
              "B;2;" + Quoted(c.cell) + ";2;60;2-lane-2-way;asphalt;WAHR;" + c.german + "\r\n");
    EXPECT_EQ(german.dialect.decimalSeparator, c.germanSeparator);
}

const std::string Twelve = "20,35.89044,Pic1,";
const std::string TwelveGerman = "20;35,89044;Pic1;";

INSTANTIATE_TEST_SUITE_P(
    Cells, BatchCells,
    testing::Values(
        CellCase{"Whole", "12", Twelve, TwelveGerman}, CellCase{"Unit", "12 ft", Twelve, TwelveGerman},
        CellCase{"Percent", "12%", Twelve, TwelveGerman},
        // A decimal point among commas makes the file's numbers take the point, as before.
        CellCase{"DecimalPoint", "12.5", "20.75,36.10625,Pic1,", "20.75;36.10625;Pic1;", '.'},
        CellCase{"DecimalComma", "12,5", "20.75,36.10625,Pic1,", "20,75;36,10625;Pic1;"},
        CellCase{"Blank", "", ",,,\"Not computed: column \"\"width\"\" is empty\"",
                 ";;;\"Not computed: column \"\"width\"\" is empty\""},
        CellCase{"Dollar", "$12",
                 ",,,\"Not computed: \"\"$12\"\" in column \"\"width\"\" does not begin with a number\"",
                 ";;;\"Not computed: \"\"$12\"\" in column \"\"width\"\" does not begin with a number\""},
        CellCase{"Apostrophe", "'12",
                 ",,,\"Not computed: \"\"'12\"\" in column \"\"width\"\" does not begin with a number\"",
                 ";;;\"Not computed: \"\"'12\"\" in column \"\"width\"\" does not begin with a number\""},
        // A comma before three digits is a thousands separator among points,
        // a decimal comma among commas; and the other way round for a point.
        CellCase{"CommaBeforeThreeDigits", "12,500",
                 ",,,\"Not computed: \"\"12,500\"\" in column \"\"width\"\" may be 12500, the comma separating "
                 "thousands, where the file's decimal mark is the point\"",
                 "20,75;36,10625;Pic1;"},
        CellCase{"PointBeforeThreeDigits", "12.500", "20.75,36.10625,Pic1,",
                 ";;;\"Not computed: \"\"12.500\"\" in column \"\"width\"\" may be 12500, the point separating "
                 "thousands, where the file's decimal mark is the comma\""},
        CellCase{"Space", "1 200,5",
                 ",,,\"Not computed: \"\"1 200,5\"\" in column \"\"width\"\" has a space between digits, as between "
                 "thousands or two numbers\"",
                 ";;;\"Not computed: \"\"1 200,5\"\" in column \"\"width\"\" has a space between digits, as between "
                 "thousands or two numbers\""},
        CellCase{"NoBreakSpace", "1\u00a0200,5",
                 ",,,\"Not computed: \"\"1\u00a0200,5\"\" in column \"\"width\"\" has a space between digits, as "
                 "between thousands or two numbers\"",
                 ";;;\"Not computed: \"\"1\u00a0200,5\"\" in column \"\"width\"\" has a space between digits, as "
                 "between thousands or two numbers\""},
        CellCase{"NarrowNoBreakSpace", "1\u202f200,5",
                 ",,,\"Not computed: \"\"1\u202f200,5\"\" in column \"\"width\"\" has a space between digits, as "
                 "between thousands or two numbers\"",
                 ";;;\"Not computed: \"\"1\u202f200,5\"\" in column \"\"width\"\" has a space between digits, as "
                 "between thousands or two numbers\""},
        CellCase{"SlipOfASpace", "1 2",
                 ",,,\"Not computed: \"\"1 2\"\" in column \"\"width\"\" has a space between digits, as between "
                 "thousands or two numbers\"",
                 ";;;\"Not computed: \"\"1 2\"\" in column \"\"width\"\" has a space between digits, as between "
                 "thousands or two numbers\""},
        CellCase{"CommaAndPoint", "1,200.5",
                 ",,,\"Not computed: \"\"1,200.5\"\" in column \"\"width\"\" holds a digit after the number read "
                 "(1)\"",
                 ";;;\"Not computed: \"\"1,200.5\"\" in column \"\"width\"\" holds a digit after the number read "
                 "(1)\""}));

// A cell that reads by the file's decimal mark is decided only at the end,
// by the rows after it: the row written before it is decided either way.
TEST(BatchCells, AGroupedCellWaitsForTheFilesDecimalMark)
{
    const std::string head = "site,lanes,width,offset,speed,config,pavement,barrier\n"
                             "A,2,\"12,500\",2,60,2-lane-2-way,asphalt,yes\n";
    const BatchWritten points = WriteBatch(head + "B,2,11.5,2,60,2-lane-2-way,asphalt,yes\n");
    EXPECT_NE(points.output.find("A,2,\"12,500\",2,60,2-lane-2-way,asphalt,yes,,,,\"Not computed: "), std::string::npos)
        << points.output;
    EXPECT_EQ(points.dialect.refusedRowsNote,
              "1 row was not computed from its number cells; the first is on line 2: \"12,500\" in column \"width\" "
              "may be 12500, the comma separating thousands, where the file's decimal mark is the point");
    const BatchWritten commas = WriteBatch(head + "B,2,\"11,5\",2,60,2-lane-2-way,asphalt,yes\n");
    EXPECT_NE(commas.output.find("A,2,\"12,500\",2,60,2-lane-2-way,asphalt,yes,\"20,75\",\"36,10625\",Pic1,\n"),
              std::string::npos)
        << commas.output;
    EXPECT_EQ(commas.dialect.refusedRowsNote, "");
}

// The separator the user chooses for the numbers written does not change
// how the file's own cells read: "12.500" among points is 12.5.
TEST(BatchCells, TheChosenSeparatorLeavesTheFilesMark)
{
    const std::string file = "site,lanes,width,offset,speed,config,pavement,barrier\n"
                             "A,2,12.500,2,60,2-lane-2-way,asphalt,TRUE\n"
                             "B,2,11.5,2,60,2-lane-2-way,asphalt,TRUE\n";
    const BatchWritten comma = WriteBatch(file, {',', '.'});
    EXPECT_NE(comma.output.find("A,2,12.500,2,60,2-lane-2-way,asphalt,TRUE,\"20,75\",\"36,10625\",Pic1,\n"),
              std::string::npos)
        << comma.output;
    EXPECT_EQ(comma.dialect.refusedRowsNote, "");
}

// Standard error's count of the rows not computed, with the first.
TEST(BatchCells, CountsTheRowsNotComputed)
{
    const BatchWritten batched = WriteBatch("site,lanes,width,offset,speed,config,pavement,barrier\n"
                                            "A,2,12,,60,2-lane-2-way,asphalt,yes\n"
                                            "B,2,12,2,60,2-lane-2-way,asphalt,yes\n"
                                            "C,2,12,2,$60,2-lane-2-way,asphalt,yes\n");
    EXPECT_EQ(batched.dialect.refusedRowsNote,
              "2 rows were not computed from their number cells; the first is on line 2: column \"offset\" is empty");
}

}  // namespace
