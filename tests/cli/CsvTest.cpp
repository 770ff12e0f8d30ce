/*
 * Checks the CSV writer and reader. CsvLine turns fields into one line ending in '\n', quoting a
 * field only when it holds a comma, a quote, a carriage return or a line break, and doubling its
 * quotes. ReadCsv returns either the records with their starting lines or a CsvSyntaxError with
 * the line at fault, and it reads back what CsvLine writes. The PrintTo overloads make googletest
 * name each parameter by its text, so a failure shows the CSV involved.
 */
#include "CsvLine.h"
#include "CsvReader.h"

#include <gtest/gtest.h>

namespace
{

using Fields = std::vector<std::string>;

struct QuoteCase
{
    Fields fields;
    std::string line;
};

void PrintTo(const QuoteCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.line);
}

class CsvLineQuotes : public testing::TestWithParam<QuoteCase>
{
};

TEST_P(CsvLineQuotes, OnlyWhereNeeded)
{
    // Spaces at the ends of a field are kept and do not cause quoting, as the first case shows.
    EXPECT_EQ(CsvLine(GetParam().fields), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvLineQuotes,
    testing::Values(QuoteCase{{"a", "", " b "}, "a,, b \n"}, QuoteCase{{"a,b"}, "\"a,b\"\n"},
                    QuoteCase{{"say \"hi\""}, "\"say \"\"hi\"\"\"\n"}, QuoteCase{{"two\nlines", "x"}, "\"two\nlines\",x\n"},
                    QuoteCase{{"cr\r"}, "\"cr\r\"\n"}));

TEST(ReadCsv, ReadsBackWhatCsvLineWrites)
{
    const Fields fields = {"", "a,b", "say \"hi\"", "two\r\nlines", " x "};
    const auto parsed = ReadCsv(CsvLine(fields) + CsvLine({"next"}));
    const auto& records = std::get<std::vector<CsvRecord>>(parsed);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, fields);
    EXPECT_EQ(records[1].fields, Fields{"next"});
    // A record starts on the line after the last line break inside quotes.
    EXPECT_EQ(records[1].line, 3u);
}

struct RecordsCase
{
    std::string text;
    std::vector<Fields> records;
};

void PrintTo(const RecordsCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.text);
}

class ReadCsvSplits : public testing::TestWithParam<RecordsCase>
{
};

TEST_P(ReadCsvSplits, IntoRecords)
{
    const auto parsed = ReadCsv(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<std::vector<CsvRecord>>(parsed)) << std::get<CsvSyntaxError>(parsed).message;
    std::vector<Fields> records;
    for (const CsvRecord& record : std::get<std::vector<CsvRecord>>(parsed))
        records.push_back(record.fields);
    EXPECT_EQ(records, GetParam().records);
}

// The line break after the last record is optional, a blank line is a record of one empty field,
// and a quoted CRLF is kept as field text.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, ReadCsvSplits,
    testing::Values(RecordsCase{"", {}}, RecordsCase{"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
                    RecordsCase{"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}}, RecordsCase{"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
                    RecordsCase{"a,\n\n", {{"a", ""}, {""}}}, RecordsCase{"\"\"", {{""}}},
                    RecordsCase{"\"a\"\"\",\"\r\n\"\n", {{"a\"", "\r\n"}}}));

struct SyntaxErrorCase
{
    std::string text;
    std::size_t line;
};

void PrintTo(const SyntaxErrorCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.text);
}

class ReadCsvRefuses : public testing::TestWithParam<SyntaxErrorCase>
{
};

TEST_P(ReadCsvRefuses, NamingTheLine)
{
    const auto parsed = ReadCsv(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<CsvSyntaxError>(parsed));
    EXPECT_EQ(std::get<CsvSyntaxError>(parsed).line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(BadQuoting, ReadCsvRefuses,
                         testing::Values(SyntaxErrorCase{"a\nb\"c\n", 2},       // quote inside a bare field
                                         SyntaxErrorCase{"a\n\"b\"c\n", 2},     // text after the closing quote
                                         SyntaxErrorCase{"a\n\"b\nc\n", 2},     // never closed: where it opened
                                         SyntaxErrorCase{"a\n\"b\nc\"d\n", 3},  // after a quoted line break
                                         SyntaxErrorCase{"a\rb\n", 1}));        // lone carriage return

}  // namespace
