#include "batch/CsvReader.h"
#include "batch/CsvWriter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

using Fields = std::vector<std::string>;

std::string Written(const std::vector<Fields>& records, char delimiter = ',')
{
    std::ostringstream text;
    CsvWriter writer(text, delimiter);
    for (const Fields& record : records) {
        for (const std::string& field : record)
            writer.field(field);
        writer.endRecord();
    }
    writer.flush();
    return text.str();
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

INSTANTIATE_TEST_SUITE_P(Fields, CsvWriterQuotes,
                         testing::Values(QuoteCase{{"a", "", " b "}, "a,, b \n"}, QuoteCase{{"a,b"}, "\"a,b\"\n"},
                                         QuoteCase{{"say \"hi\""}, "\"say \"\"hi\"\"\"\n"},
                                         QuoteCase{{"\"\""}, "\"\"\"\"\"\"\n"},
                                         QuoteCase{{"two\nlines", "x"}, "\"two\nlines\",x\n"},
                                         QuoteCase{{"cr\r"}, "\"cr\r\"\n"},
                                         // Either delimiter, so that the first a reader meets is the one.
                                         QuoteCase{{"a;b", "c"}, "\"a;b\",c\n"},
                                         // A file never opens with what a reader takes for a byte order
                                         // mark; only the first field is at the start.
                                         QuoteCase{{"\xFE\xFFsite", "\xFE"}, "\"\xFE\xFFsite\",\xFE\n"},
                                         QuoteCase{{"\xEF\xBB\xBFx"}, "\"\xEF\xBB\xBFx\"\n"},
                                         // A tab too, which a reader may take for the delimiter.
                                         QuoteCase{{"\t\t", "a"}, "\"\t\t\",a\n"}));

TEST(CsvWriter, WritesTheDelimiterItIsGiven)
{
    EXPECT_EQ(Written({{"a;b", "c,d", "e"}, {"f"}}, ';'), "\"a;b\";\"c,d\";e\nf\n");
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

std::vector<Fields> ReadAll(CsvReader& reader)
{
    std::vector<Fields> records;
    for (std::vector<std::string_view> fields; reader.next(fields);)
        records.emplace_back(fields.begin(), fields.end());
    return records;
}

class CsvReaderSplits : public testing::TestWithParam<RecordsCase>
{
};

TEST_P(CsvReaderSplits, IntoRecords)
{
    std::istringstream text(GetParam().text);
    CsvReader reader(text);
    EXPECT_EQ(ReadAll(reader), GetParam().records);
    EXPECT_EQ(reader.error(), nullptr) << reader.error()->message;
}

INSTANTIATE_TEST_SUITE_P(LineEnds, CsvReaderSplits,
                         testing::Values(RecordsCase{"", {}}, RecordsCase{"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
                                         RecordsCase{"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
                                         RecordsCase{"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
                                         RecordsCase{"a,b,", {{"a", "b", ""}}},
                                         RecordsCase{"a,b,c\nd\n", {{"a", "b", "c"}, {"d"}}},
                                         RecordsCase{"\"\"", {{""}}},
                                         RecordsCase{"\"a\"\"\",\"\r\n\"\n", {{"a\"", "\r\n"}}},
                                         // Either of LF and CRLF after the first line's.
                                         RecordsCase{"a\r\nb\nc\r\n", {{"a"}, {"b"}, {"c"}}},
                                         // A lone CR after the first line: every line's.
                                         RecordsCase{"a,b\rc,d\r", {{"a", "b"}, {"c", "d"}}},
                                         RecordsCase{" \ra,\"b\nc\rd\"\r\r\te", {{"a", "b\nc\rd"}, {"\te"}}}));

// What spreadsheets write besides plain RFC 4180.
INSTANTIATE_TEST_SUITE_P(
    Spreadsheets, CsvReaderSplits,
    testing::Values(RecordsCase{"\xEF\xBB\xBF"
                                "a,b\n",
                                {{"a", "b"}}},                                    // byte order mark
                    RecordsCase{"\xEF\xBB\xBF", {}},                              // and nothing else
                    RecordsCase{"a\n\xEF\xBB\xBF\n", {{"a"}, {"\xEF\xBB\xBF"}}},  // only at the start
                    RecordsCase{"a,\n\n", {{"a", ""}}},                           // blank lines hold no record
                    RecordsCase{"\r\n \t\na\n  \r\n\nb\n \t", {{"a"}, {"b"}}},
                    RecordsCase{"a;b,c\nd;e,f\n", {{"a", "b,c"}, {"d", "e,f"}}},  // the first delimiter decides
                    RecordsCase{"a,b;c\nd,e;f\n", {{"a", "b;c"}, {"d", "e;f"}}},
                    RecordsCase{"\"a,b\";\"c\"\"\"\nd;\n", {{"a,b", "c\""}, {"d", ""}}},
                    RecordsCase{"a\nb,c;d\n", {{"a"}, {"b", "c;d"}}}));  // a first record of one field: ','

// A field of every length up to two blocks and more, so that what ends it (a
// delimiter, a line end, a quote) falls at every position of the first blocks
// of bytes the reader compares at once; "X" in a case stands for that field.
constexpr std::size_t LongestField = 2 * FieldEndFinder::BlockSize + 1;

struct FieldEndCase
{
    std::string text;
    std::vector<Fields> records;
};

TEST(CsvReader, EndsFieldsAtEveryPositionOfABlock)
{
    const std::vector<FieldEndCase> cases = {
        {"X,y\n", {{"X", "y"}}},
        {"X;y\n", {{"X", "y"}}},
        {"X\ty\n", {{"X", "y"}}},
        {"X\ny\n", {{"X"}, {"y"}}},
        {"X\r\ny\r\n", {{"X"}, {"y"}}},
        {"X\ry\r", {{"X"}, {"y"}}},
        {"X,", {{"X", ""}}},
        {"X,\"q,\"\"\",z\n", {{"X", "q,\"", "z"}}},
        {"\"q\",X,z\n", {{"q", "X", "z"}}},
        {"a,b\nX,y\n", {{"a", "b"}, {"X", "y"}}},
        // Once ';' is the delimiter, ',' and a tab are text.
        {"a;b\nX,y;z\tw\n", {{"a", "b"}, {"X,y", "z\tw"}}},
        {"a;X\n,;\t\n", {{"a", "X"}, {",", "\t"}}},
    };
    for (std::size_t length = 0; length <= LongestField; ++length) {
        const std::string field(length, 'x');
        for (const FieldEndCase& c : cases) {
            std::string text = c.text;
            text.replace(text.find('X'), 1, field);
            std::vector<Fields> records;
            for (Fields record : c.records) {
                for (std::string& expected : record) {
                    if (const std::size_t x = expected.find('X'); x != std::string::npos)
                        expected.replace(x, 1, field);
                }
                // An empty line is blank and holds no record.
                if (record != Fields{""})
                    records.push_back(record);
            }
            std::istringstream stream(text);
            CsvReader reader(stream);
            EXPECT_EQ(ReadAll(reader), records) << testing::PrintToString(text);
            EXPECT_EQ(reader.error(), nullptr) << testing::PrintToString(text);
        }
    }
}

// A quote inside a bare field, at every position of the first blocks.
TEST(CsvReader, RefusesAQuoteInsideABareFieldAtEveryPosition)
{
    for (std::size_t length = 1; length <= LongestField; ++length) {
        std::istringstream stream("a,b\nc," + std::string(length, 'x') + "\"y\n");
        CsvReader reader(stream);
        EXPECT_EQ(ReadAll(reader).size(), 1u);
        ASSERT_NE(reader.error(), nullptr) << length;
        EXPECT_EQ(reader.error()->line, 2u);
        EXPECT_EQ(reader.error()->field, 2u);
        EXPECT_NE(reader.error()->message.find("quote inside"), std::string::npos) << reader.error()->message;
    }
}

// The first line's end is the output's: CRLF, or LF for any other.
TEST(CsvReader, TellsWhetherTheFirstLineEndsInCrlf)
{
    for (const auto& [text, crlf] : std::vector<std::pair<std::string, bool>>{
             {"a\r\nb\n", true}, {"\r\na\n", true}, {"a\nb\r\n", false}, {"a\rb\r", false}, {"a", false}}) {
        std::istringstream stream(text);
        CsvReader reader(stream);
        ReadAll(reader);
        EXPECT_EQ(reader.crlf(), crlf) << testing::PrintToString(text);
    }
}

// Records and fields that straddle the reader's chunks, with doubled quotes
// and quoted line breaks among them, read back as written.
TEST(CsvReader, ReadsALongStreamWhole)
{
    std::vector<Fields> records;
    for (int r = 0; r < 20000; ++r) {
        const std::string n = std::to_string(r);
        records.push_back({"Site " + n, r % 3 == 0 ? "say \"" + n + "\"" : n, r % 7 == 0 ? "two\r\nlines" : "", "x"});
    }
    const std::string text = Written(records);
    ASSERT_GT(text.size(), 4u * 64 * 1024);
    for (const std::string& prefix : {std::string(), std::string("\xEF\xBB\xBF"), std::string("\n\n\n")}) {
        std::istringstream stream(prefix + text);
        CsvReader reader(stream);
        EXPECT_EQ(ReadAll(reader), records);
        EXPECT_EQ(reader.error(), nullptr);
    }
}

// A stream that fails to read is an error, not an end.
TEST(CsvReader, SaysWhenTheStreamCannotBeRead)
{
    std::istringstream stream("a,b\n");
    stream.setstate(std::ios::badbit);
    CsvReader reader(stream);
    EXPECT_TRUE(ReadAll(reader).empty());
    ASSERT_NE(reader.error(), nullptr);
    EXPECT_EQ(reader.error()->message, "cannot read the input");
}

TEST(CsvReader, ReadsBackWhatCsvWriterWrites)
{
    const std::vector<Fields> records = {{"", "a,b", "say \"hi\"", "two\r\nlines", " x "}, {"next"}};
    std::istringstream text(Written(records));
    CsvReader reader(text);
    std::vector<std::string_view> fields;
    ASSERT_TRUE(reader.next(fields));
    EXPECT_EQ(Fields(fields.begin(), fields.end()), records[0]);
    ASSERT_TRUE(reader.next(fields));
    EXPECT_EQ(Fields(fields.begin(), fields.end()), records[1]);
    // A record starts on the line after the last line break inside quotes.
    EXPECT_EQ(reader.recordLine(), 3u);
    EXPECT_FALSE(reader.next(fields));
    EXPECT_EQ(reader.error(), nullptr);
}

struct SyntaxErrorCase
{
    std::string text;
    std::size_t line;
    std::size_t field;
    std::string message;  // a part of it
};

void PrintTo(const SyntaxErrorCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.text);
}

class CsvReaderRefuses : public testing::TestWithParam<SyntaxErrorCase>
{
};

TEST_P(CsvReaderRefuses, NamingTheLineAndField)
{
    std::istringstream text(GetParam().text);
    CsvReader reader(text);
    ReadAll(reader);
    ASSERT_NE(reader.error(), nullptr);
    EXPECT_EQ(reader.error()->line, GetParam().line);
    EXPECT_EQ(reader.error()->field, GetParam().field);
    EXPECT_NE(reader.error()->message.find(GetParam().message), std::string::npos) << reader.error()->message;
    std::vector<std::string_view> fields;
    EXPECT_FALSE(reader.next(fields));
}

INSTANTIATE_TEST_SUITE_P(
    BadQuoting, CsvReaderRefuses,
    testing::Values(SyntaxErrorCase{"a\nb,c\"d\n", 2, 2, "quote inside"},        // quote inside a bare field
                    SyntaxErrorCase{"a\n\"b\"c\n", 2, 1, "after a closing"},     // text after the closing quote
                    SyntaxErrorCase{"a;b\n\"c\",d\n", 2, 1, "after a closing"},  // the other file's delimiter
                    SyntaxErrorCase{"a\nx,\"b\nc\n", 2, 2, "not closed"},        // never closed: where it opened
                    SyntaxErrorCase{"a\n\"b\nc\"d\n", 3, 1, "after a closing"},  // after a quoted line break
                    SyntaxErrorCase{"a\nb\rc\n", 2, 1, "carriage return"},       // lone carriage return
                    SyntaxErrorCase{"a\r\nb\rc\n", 2, 1, "carriage return"},     // in a file of CRLF
                    SyntaxErrorCase{"a\n\"b\"\r", 2, 1, "carriage return"},      // the same after a quoted field
                    SyntaxErrorCase{"a\rb\nc\r", 2, 1, "line feed"},             // a line feed in a file of CR
                    SyntaxErrorCase{"a\r\"b\r\"\r\nc", 4, 1, "line feed"},       // or CRLF after its first line
                    SyntaxErrorCase{"a\r\r\n", 3, 1, "line feed"}));             // or a blank line's

// However long a field, a row or a record's list of fields, the reader holds
// a bounded part of it.
INSTANTIATE_TEST_SUITE_P(
    Limits, CsvReaderRefuses,
    testing::Values(
        SyntaxErrorCase{"a,b\nc," + std::string(CsvReader::MaxFieldLength + 1, 'x') + "\n", 2, 2, "field longer than"},
        SyntaxErrorCase{"a\n\"" + std::string(CsvReader::MaxFieldLength + 1, 'x') + "\"\n", 2, 1, "field longer than"},
        SyntaxErrorCase{std::string(CsvReader::MaxFields + 1, ',') + "\n", 1, CsvReader::MaxFields + 1, "more than"}));

TEST(CsvReader, RefusesARowLongerThanItsLimit)
{
    std::string row;
    while (row.size() <= CsvReader::MaxRecordLength)
        row += std::string(CsvReader::MaxFieldLength - 1, 'x') + ',';
    std::istringstream text("a\nb\n" + row + "\n");
    CsvReader reader(text);
    EXPECT_EQ(ReadAll(reader).size(), 2u);
    ASSERT_NE(reader.error(), nullptr);
    EXPECT_EQ(reader.error()->line, 3u);
    EXPECT_NE(reader.error()->message.find("row longer than"), std::string::npos) << reader.error()->message;
}

}  // namespace
