#include "batch/DialectOutput.h"
#include "batch/Utf8Input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

using namespace std::string_literals;

// All of a stream read as UTF-8, a few bytes at a time so that code points
// and surrogate pairs fall across the reads.
std::string ReadAll(const std::string& bytes, TextEncoding& encoding)
{
    std::istringstream in(bytes);
    Utf8Input input(in);
    std::string text;
    char chunk[3];
    for (std::size_t count; (count = input.read(chunk, sizeof chunk)) > 0;)
        text.append(chunk, count);
    encoding = input.encoding();
    return text;
}

// UTF-8 written out in an encoding, with its byte order mark.
std::string Written(const std::string& text, TextEncoding encoding)
{
    std::ostringstream out;
    BatchDialect dialect;
    dialect.encoding = encoding;
    dialect.byteOrderMark = true;
    DialectOutput output(out, dialect);
    std::ostream stream(&output);
    stream << text;
    EXPECT_TRUE(output.finish());
    return out.str();
}

struct EncodingCase
{
    const char* name;
    TextEncoding encoding;
    std::string mark;
};

class Utf16 : public testing::TestWithParam<EncodingCase>
{
};

// Text out and back: ASCII, accents, a character beyond the 16-bit range.
TEST_P(Utf16, ReadsBackWhatWasWritten)
{
    const std::string text = "Br\xC3\xBC"
                             "cke\tNord \xE2\x82\xAC \xF0\x9F\x9A\xA7\r\n12,5\n";
    const std::string bytes = Written(text, GetParam().encoding);
    EXPECT_TRUE(bytes.starts_with(GetParam().mark));
    TextEncoding encoding = TextEncoding::Utf8;
    EXPECT_EQ(ReadAll(bytes, encoding), "\xEF\xBB\xBF" + text);
    EXPECT_EQ(encoding, GetParam().encoding);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, Utf16,
                         testing::Values(EncodingCase{"LittleEndian", TextEncoding::Utf16LittleEndian, "\xFF\xFE"},
                                         EncodingCase{"BigEndian", TextEncoding::Utf16BigEndian, "\xFE\xFF"}),
                         [](const testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

// What no spreadsheet writes still reads, as U+FFFD.
TEST(Utf16, BrokenUnitsReadAsReplacementCharacters)
{
    TextEncoding encoding = TextEncoding::Utf8;
    const std::string replacement = "\xEF\xBF\xBD";
    // A high surrogate before a letter, a low one alone, a lone last byte.
    EXPECT_EQ(ReadAll("\xFF\xFE"
                      "A\0\x3D\xD8"
                      "B\0\x00\xDC"
                      "C\0\x44"s,
                      encoding),
              "\xEF\xBB\xBF"
              "A" +
                  replacement + "B" + replacement + "C" + replacement);
    // A high surrogate before a zero unit keeps the zero.
    EXPECT_EQ(ReadAll("\xFE\xFF\xD8\x3D\0\0"s, encoding), "\xEF\xBB\xBF" + replacement + "\0"s);
}

TEST(Utf8Input, PassesOtherTextAsItStands)
{
    for (const std::string& text : {""s, "a"s, "\xFF"s, "\xEF\xBB\xBFsite,lanes\n"s, "\xFE\n"s}) {
        TextEncoding encoding = TextEncoding::Utf16BigEndian;
        EXPECT_EQ(ReadAll(text, encoding), text);
        EXPECT_EQ(encoding, TextEncoding::Utf8);
    }
}

TEST(DialectOutput, WritesUtf8AsItStandsWithTheMarkAsked)
{
    EXPECT_EQ(Written("a;b\n", TextEncoding::Utf8), "\xEF\xBB\xBF"
                                                    "a;b\n");
    std::ostringstream out;
    DialectOutput plain(out, BatchDialect{});
    std::ostream(&plain) << "a,1.5\n";
    EXPECT_TRUE(plain.finish());
    EXPECT_EQ(out.str(), "a,1.5\n");
}

}  // namespace
