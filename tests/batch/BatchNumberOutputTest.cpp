#include "batch/BatchNumberOutput.h"
#include "batch/CsvWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

// Two records beside numbers of every form, the second after a flush, so
// that a text item ends and begins at a flush too; text that looks like the
// items' own bytes.
std::string Held(char delimiter)
{
    std::ostringstream held;
    CsvWriter writer(held, delimiter, "\n", CsvWriter::Numbers::Held);
    writer.fields("T\xFFN");
    writer.field("x;\"y\"");
    writer.number({BatchNumber::Form::Shortest, 8.5});
    writer.number({BatchNumber::Form::Result, 35.89044189453125});
    writer.number({BatchNumber::Form::Margin, -0.000001920166});
    writer.number({BatchNumber::Form::SevenDigits, 73});
    writer.field({});
    writer.endRecord();
    writer.flush();
    writer.number({BatchNumber::Form::Result, 0});
    writer.field("end");
    writer.endRecord();
    writer.flush();
    return held.str();
}

// Written out in one piece, or a byte at a time so that every item is cut.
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
    EXPECT_EQ(numbers.pubsync(), 0);
    return text.str();
}

struct NumbersCase
{
    char delimiter;
    char point;
    std::string records;
};

class BatchNumberOutputWrites : public testing::TestWithParam<NumbersCase>
{
};

TEST_P(BatchNumberOutputWrites, EveryNumberWithThePointAndTheTextAsItStood)
{
    const NumbersCase& c = GetParam();
    const std::string held = Held(c.delimiter);
    EXPECT_EQ(WrittenOut(held, c.delimiter, c.point, false), c.records);
    EXPECT_EQ(WrittenOut(held, c.delimiter, c.point, true), c.records);
}

// A decimal comma in a comma-separated file is quoted, so that the number
// stays one field.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchNumberOutputWrites,
    testing::Values(NumbersCase{',', '.', "T\xFFN,\"x;\"\"y\"\"\",8.5,35.89044,-0.000001920166,73,\n0,end\n"},
                    NumbersCase{';', ',', "T\xFFN;\"x;\"\"y\"\"\";8,5;35,89044;-0,000001920166;73;\n0;end\n"},
                    NumbersCase{',', ',',
                                "T\xFFN,\"x;\"\"y\"\"\",\"8,5\",\"35,89044\",\"-0,000001920166\",73,\n0,end\n"}));

// A record written both ways, each guarded by a separator: only the way of
// the separator decided is written out, whole or cut a byte at a time.
TEST(BatchNumberOutput, KeepsWhatIsGuardedForItsSeparator)
{
    std::ostringstream held;
    CsvWriter writer(held, ';', "\n", CsvWriter::Numbers::Held);
    writer.field("A");
    writer.beginGuard('.');
    writer.field({});
    writer.field("refused");
    writer.endGuard();
    writer.beginGuard(',');
    writer.number({BatchNumber::Form::Shortest, 20.75});
    writer.field("computed");
    writer.endGuard();
    writer.field("after");
    writer.endRecord();
    writer.flush();
    for (const bool byteByByte : {false, true}) {
        EXPECT_EQ(WrittenOut(held.str(), ';', '.', byteByByte), "A;;refused;after\n");
        EXPECT_EQ(WrittenOut(held.str(), ';', ',', byteByByte), "A;20,75;computed;after\n");
    }
}

// What the target refuses is said by the sync.
TEST(BatchNumberOutput, SaysWhenTheTargetFails)
{
    std::stringbuf refusing(std::ios::in);
    BatchNumberOutput numbers(refusing, ',', '.');
    const std::string held = Held(',');
    numbers.sputn(held.data(), static_cast<std::streamsize>(held.size()));
    EXPECT_NE(numbers.pubsync(), 0);
}

}  // namespace
