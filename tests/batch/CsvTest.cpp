#include "CsvReader.h"
#include "CsvWriter.h"

#include <gtest/gtest.h>

namespace
{

using Fields = std::vector<std::string>;

std::string Written(const std::vector<Fields>& records)
{
    CsvWriter writer;
    for (const Fields& record : records) {
        for (const std::string& field : record)
            writer.field(field);
        writer.endRecord();
    }
    return writer.take();
}

struct QuoteCase
{
    Fields fields;
    std::string line;
};

void PrintTo(const QuoteCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.line);
}

class CsvWriterQuotes : public testing::TestWithParam<QuoteCase>
{
};

TEST_P(CsvWriterQuotes, OnlyWhereNeeded)
{
    EXPECT_EQ(Written({GetParam().fields}), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CsvWriterQuotes,
    testing::Values(QuoteCase{{"a", "", " b "}, "a,, b \n"}, QuoteCase{{"a,b"}, "\"a,b\"\n"},
                    QuoteCase{{"say \"hi\""}, "\"say \"\"hi\"\"\"\n"}, QuoteCase{{"\"\""}, "\"\"\"\"\"\"\n"},
                    QuoteCase{{"two\nlines", "x"}, "\"two\nlines\",x\n"}, QuoteCase{{"cr\r"}, "\"cr\r\"\n"}));

struct RecordsCase
{
    std::string text;
    std::vector<Fields> records;
};

void PrintTo(const RecordsCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.text);
}

std::vector<Fields> ReadAll(CsvReader& reader)
{
    std::vector<Fields> records;
    for (Fields fields; reader.next(fields);)
        records.push_back(fields);
    return records;
}

class CsvReaderSplits : public testing::TestWithParam<RecordsCase>
{
};

TEST_P(CsvReaderSplits, IntoRecords)
{
    CsvReader reader(GetParam().text);
    EXPECT_EQ(ReadAll(reader), GetParam().records);
    EXPECT_EQ(reader.error(), nullptr) << reader.error()->message;
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, CsvReaderSplits,
    testing::Values(RecordsCase{"", {}}, RecordsCase{"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
                    RecordsCase{"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
                    RecordsCase{"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}}, RecordsCase{"a,\n\n", {{"a", ""}, {""}}},
                    RecordsCase{"a,b,", {{"a", "b", ""}}}, RecordsCase{"a,b,c\nd\n", {{"a", "b", "c"}, {"d"}}},
                    RecordsCase{"\"\"", {{""}}}, RecordsCase{"\"a\"\"\",\"\r\n\"\n", {{"a\"", "\r\n"}}}));

TEST(CsvReader, ReadsBackWhatCsvWriterWrites)
{
    const std::vector<Fields> records = {{"", "a,b", "say \"hi\"", "two\r\nlines", " x "}, {"next"}};
    const std::string text = Written(records);
    CsvReader reader(text);
    Fields fields;
    ASSERT_TRUE(reader.next(fields));
    EXPECT_EQ(fields, records[0]);
    ASSERT_TRUE(reader.next(fields));
    EXPECT_EQ(fields, records[1]);
    // A record starts on the line after the last line break inside quotes.
    EXPECT_EQ(reader.recordLine(), 3u);
    EXPECT_FALSE(reader.next(fields));
    EXPECT_EQ(reader.error(), nullptr);
}

struct SyntaxErrorCase
{
    std::string text;
    std::size_t line;
};

void PrintTo(const SyntaxErrorCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.text);
}

class CsvReaderRefuses : public testing::TestWithParam<SyntaxErrorCase>
{
};

TEST_P(CsvReaderRefuses, NamingTheLine)
{
    CsvReader reader(GetParam().text);
    ReadAll(reader);
    ASSERT_NE(reader.error(), nullptr);
    EXPECT_EQ(reader.error()->line, GetParam().line);
    Fields fields;
    EXPECT_FALSE(reader.next(fields));
}

INSTANTIATE_TEST_SUITE_P(BadQuoting, CsvReaderRefuses,
                         testing::Values(SyntaxErrorCase{"a\nb\"c\n", 2},       // quote inside a bare field
                                         SyntaxErrorCase{"a\n\"b\"c\n", 2},     // text after the closing quote
                                         SyntaxErrorCase{"a\n\"b\nc\n", 2},     // never closed: where it opened
                                         SyntaxErrorCase{"a\n\"b\nc\"d\n", 3},  // after a quoted line break
                                         SyntaxErrorCase{"a\rb\n", 1},          // lone carriage return
                                         SyntaxErrorCase{"a\n\"b\"\r", 2}));    // the same after a quoted field

}  // namespace
