/*
 * Checks ModelLines, which reads one pair of numbers per line, separated by blanks, tabs or a
 * single comma. For each pair it writes one line holding the model's maximum deflection in
 * shortest form, or the word overflow. A line that holds no valid pair makes the whole call fail,
 * naming that line. Blank lines are skipped but still counted.
 */
#include "batch/ModelLines.h"

#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/MaxDeflection.h"

#include <gtest/gtest.h>

#include <charconv>

namespace
{

// Fails the test unless the whole text parses as one float, so any text trailing the number in an
// output line is caught.
float ReadBack(const std::string& text)
{
    float value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(ec == std::errc() && ptr == text.data() + text.size()) << text;
    return value;
}

struct LineCase
{
    std::string line;
    float d;
    float vd;
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.line);
}

class ModelLinesReads : public testing::TestWithParam<LineCase>
{
};

// Each output must read back to exactly the value the model gives.
TEST_P(ModelLinesReads, BothNumbersOfALine)
{
    // Both tables read the same line, and each output must equal that table's own MaxDeflection
    // result exactly.
    for (const PavementTable* table : {&AsphaltTable, &ConcreteTable}) {
        const auto output = ModelLines(GetParam().line, *table);
        ASSERT_TRUE(output);
        std::string text = output.value();
        ASSERT_FALSE(text.empty());
        ASSERT_EQ(text.back(), '\n');
        text.pop_back();
        EXPECT_EQ(ReadBack(text), *MaxDeflection(GetParam().d, GetParam().vd, *table));
    }
}

// 1e-50 reads as 0 rather than failing, since it is too small for a float.
INSTANTIATE_TEST_SUITE_P(Separators, ModelLinesReads,
                         testing::Values(LineCase{"8 30", 8, 30}, LineCase{"8,30", 8, 30},
                                         LineCase{"  20.5\t 61  ", 20.5f, 61}, LineCase{"20.5 , 61", 20.5f, 61},
                                         LineCase{"65\t20\r\n", 65, 20}, LineCase{"+1e1,-5", 10, -5},
                                         LineCase{"75 20", 75, 20}, LineCase{"1e-50 30", 0, 30}));

TEST(ModelLines, KnownAsphaltResultsInShortestForm)
{
    const auto output = ModelLines("8 30\n65 20\n", AsphaltTable);
    EXPECT_EQ(output.value(), "22.999163\n28.020004\n");
}

TEST(ModelLines, OverflowIsReportedOnItsLine)
{
    // An overflowing result and a first number past the float range, 1e39, each give an overflow
    // line rather than an error; the last pair, with no line feed after it, still gets one in the
    // output.
    const auto output = ModelLines("8 30\n1e30 1e30\n1e39 30\n8 30", AsphaltTable);
    EXPECT_EQ(output.value(), "22.999163\noverflow\noverflow\n22.999163\n");
}

TEST(ModelLines, EmptyInputGivesNothing)
{
    EXPECT_EQ(ModelLines("", AsphaltTable).value(), "");
}

struct BadLineCase
{
    std::string input;
    std::size_t line;
};

void PrintTo(const BadLineCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.input);
}

class ModelLinesRefuses : public testing::TestWithParam<BadLineCase>
{
};

TEST_P(ModelLinesRefuses, NamingTheLine)
{
    const auto output = ModelLines(GetParam().input, AsphaltTable);
    ASSERT_FALSE(output);
    EXPECT_EQ(output.error().line, GetParam().line);
}

// Blank lines, as an editor leaves at the end, hold no pair and are skipped.
TEST(ModelLines, SkipsBlankLines)
{
    const auto output = ModelLines("\n8 30\n \t\r\n\n65 20\n\n", AsphaltTable);
    ASSERT_TRUE(output);
    EXPECT_EQ(output.value(), "22.999163\n28.020004\n");
}

INSTANTIATE_TEST_SUITE_P(Lines, ModelLinesRefuses,
                         testing::Values(BadLineCase{"8\n", 1}, BadLineCase{"8 30\n\nx 30\n", 3},
                                         BadLineCase{"8 30\n8 30 40\n", 2}, BadLineCase{"8 30\r\n8,,30\r\n", 2},
                                         BadLineCase{"8 30\n8 30\n8;30", 3}, BadLineCase{"8 inf\n", 1},
                                         BadLineCase{"8,5 30\n", 1}, BadLineCase{"8 30,\n", 1},
                                         BadLineCase{"0x8 30\n", 1}));

}  // namespace
