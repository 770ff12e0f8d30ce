/*
 * Checks DeflectionGrid, which turns an offset range and a speed range, each written FROM:TO:STEP,
 * into CSV text for a pavement table: a header of "offset" and the speeds, then one row per offset
 * with one cell per speed. Cells splits that text back into rows so single cells can be looked up.
 * GridOf records a test failure with the grid's message whenever it refuses.
 */
#include "batch/DeflectionGrid.h"

#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/MaxDeflection.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <vector>

namespace
{

using Table = std::vector<std::vector<std::string>>;

// Splits on every line and every comma with no quote handling, which is enough as long as the
// grid's cells are bare numbers and words.
Table Cells(const std::string& csv)
{
    Table table;
    std::istringstream lines(csv);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        table.push_back(cells);
    }
    return table;
}

Table GridOf(std::string_view offsets, std::string_view speeds, const PavementTable& table = AsphaltTable)
{
    const auto grid = DeflectionGrid(offsets, speeds, table);
    // On refusal an empty table comes back, so the size assertions that follow fail as well.
    if (!grid) {
        ADD_FAILURE() << grid.error().message;
        return {};
    }
    return Cells(grid.value());
}

TEST(DeflectionGrid, OffsetsAsRowsSpeedsAsColumns)
{
    // 8:20:6 gives 8, 14 and 20, so three rows under the header; 30:80:10 gives six speeds, which
    // with the offset column makes seven cells a row.
    const Table table = GridOf("8:20:6", "30:80:10", ConcreteTable);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"offset", "30", "40", "50", "60", "70", "80"}));
    for (std::size_t row = 1; row < table.size(); ++row) {
        ASSERT_EQ(table[row].size(), 7u);
        EXPECT_EQ(table[row][0], std::to_string(8 + 6 * (row - 1)));
    }
    float cell = 0;
    // Row 3 holds the third offset, 8 + 6 * 2 = 20, and column 4 the fourth speed, 60; the cell
    // must read back to exactly what the model gives.
    const std::string& text = table[3][4];  // 20 ft, 60 mph
    std::from_chars(text.data(), text.data() + text.size(), cell);
    EXPECT_EQ(cell, *MaxDeflection(20, 60, ConcreteTable));
}

TEST(DeflectionGrid, DecimalStepsReachTheEnd)
{
    // Eleven offsets, 8 to 9 by 0.1, plus the header make 12 rows, and the last is 9 itself even
    // though 0.1 has no exact binary form.
    const Table table = GridOf("8:9:0.1", "30:30:1");
    ASSERT_EQ(table.size(), 12u);
    EXPECT_EQ(table[4][0], "8.3");
    EXPECT_EQ(table[11][0], "9");
}

// FROM + i * STEP rounds twice, as written: fused into one multiply-add it
// would give 2.0816682e-14 here.
TEST(DeflectionGrid, EachValueIsRoundedAsWritten)
{
    const Table table = GridOf("-1000:1000:0.01", "30:30:1");
    // From -1000 to 1000 by 0.01 is 200,001 offsets; index 100,000 after the header is -1000 +
    // 100000 * 0.01.
    ASSERT_EQ(table.size(), 200'002u);
    EXPECT_EQ(table[1 + 100'000][0], "0");
}

TEST(DeflectionGrid, StepPastTheEndStopsBeforeIt)
{
    // 8, 13 and 18 are kept; 23 would pass 20, so 18 is the last row.
    const Table table = GridOf("8:20:5", "30:40:10");
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[3][0], "18");
}

TEST(DeflectionGrid, OverflowingCells)
{
    // Row 1 holds the single offset, 1e30, and the cell for that offset and speed is the word
    // overflow rather than a refusal of the whole grid.
    EXPECT_EQ(GridOf("1e30:1e30:1", "1e30:1e30:1")[1], (std::vector<std::string>{"1e+30", "overflow"}));
}

struct RefusedCase
{
    const char* offsets;
    const char* speeds;
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.offsets << " " << c.speeds;
}

class DeflectionGridRefuses : public testing::TestWithParam<RefusedCase>
{
};

// Each case must be refused: a zero or negative step, an end before the start, two or four parts,
// text or nan for a number, and grids too large.
TEST_P(DeflectionGridRefuses, BadOrHugeRanges)
{
    const auto grid = DeflectionGrid(GetParam().offsets, GetParam().speeds, AsphaltTable);
    EXPECT_FALSE(grid);
}

INSTANTIATE_TEST_SUITE_P(Ranges, DeflectionGridRefuses,
                         testing::Values(RefusedCase{"8:20:0", "30:80:10"}, RefusedCase{"8:20:6", "30:80:-10"},
                                         RefusedCase{"20:8:6", "30:80:10"}, RefusedCase{"8:20", "30:80:10"},
                                         RefusedCase{"8:20:6:1", "30:80:10"}, RefusedCase{"a:20:6", "30:80:10"},
                                         RefusedCase{"8:20:6", "30:80:nan"}, RefusedCase{"8:1e39:1e38", "30:80:10"},
                                         RefusedCase{"0:1000000:1", "30:30:1"},     // 1,000,001 rows
                                         RefusedCase{"0:1e300:1e-300", "30:30:1"},  // a count beyond any integer
                                         RefusedCase{"0:999:1", "0:1000:1"}));      // 1000 x 1001 cells

TEST(DeflectionGrid, AMillionCellsIsAllowed)
{
    // 1000 by 1000, exactly a million cells, is accepted, while 1000 by 1001 is refused.
    const auto grid = DeflectionGrid("1:1000:1", "1:1000:1", AsphaltTable);
    EXPECT_TRUE(grid);
}

}  // namespace
