#include "batch/BatchNumberOutput.h"
#include "batch/CsvWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

// A record whose text holds the byte that marks a number, carried through as
// it stood and as a field that needs quotes, beside numbers of every form.
std::string Held(char delimiter)
{
    std::ostringstream held;
    CsvWriter writer(held, delimiter, "\n", CsvWriter::Numbers::Held);
    writer.fields("a\xFF"
                  "b");
    writer.field("x\xFF;y");
    writer.number({BatchNumber::Form::Shortest, 8.5});
    writer.number({BatchNumber::Form::Result, 35.89044189453125});
    writer.number({BatchNumber::Form::Margin, -0.000001920166});
    writer.number({BatchNumber::Form::SevenDigits, 73});
    writer.field({});
    writer.endRecord();
    writer.flush();
    return held.str();
}

// Written out in one piece, or a byte at a time so that every mark is cut.
std::string WrittenOut(const std::string& held, char delimiter, char point, bool byteByByte)
{
    std::stringbuf text;
    BatchNumberOutput numbers(text, delimiter, point);
    if (byteByByte) {
        for (const char c : held)
            numbers.sputc(c);
    } else {
        numbers.sputn(held.data(), static_cast<std::streamsize>(held.size()));
    }
    return text.str();
}

struct NumbersCase
{
    char delimiter;
    char point;
    std::string record;
};

class BatchNumberOutputWrites : public testing::TestWithParam<NumbersCase>
{
};

TEST_P(BatchNumberOutputWrites, EveryNumberWithThePointAndTheTextAsItStood)
{
    const NumbersCase& c = GetParam();
    const std::string held = Held(c.delimiter);
    EXPECT_EQ(WrittenOut(held, c.delimiter, c.point, false), c.record);
    EXPECT_EQ(WrittenOut(held, c.delimiter, c.point, true), c.record);
}

// A decimal comma in a comma-separated file is quoted, so that the number
// stays one field; the text's own marks come out once.
INSTANTIATE_TEST_SUITE_P(Cases, BatchNumberOutputWrites,
                         testing::Values(NumbersCase{',', '.',
                                                     "a\xFF"
                                                     "b,\"x\xFF;y\",8.5,35.89044,-0.000001920166,73,\n"},
                                         NumbersCase{';', ',',
                                                     "a\xFF"
                                                     "b;\"x\xFF;y\";8,5;35,89044;-0,000001920166;73;\n"},
                                         NumbersCase{',', ',',
                                                     "a\xFF"
                                                     "b,\"x\xFF;y\",\"8,5\",\"35,89044\",\"-0,000001920166\",73,\n"}));

// A writer that holds no numbers writes the mark's byte as any other.
TEST(CsvWriter, WithoutNumbersWritesTheMarkAsItStands)
{
    std::ostringstream text;
    CsvWriter writer(text);
    writer.fields("a\xFF");
    writer.field("b\xFF");
    writer.endRecord();
    writer.flush();
    EXPECT_EQ(text.str(), "a\xFF,b\xFF\n");
}

}  // namespace
