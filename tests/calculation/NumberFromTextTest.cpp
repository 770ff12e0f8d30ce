#include "calculation/NumberFromText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace
{

constexpr double Infinity = std::numeric_limits<double>::infinity();

struct TextCase
{
    std::string text;
    double expected;

    friend std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << '<' << c.text << '>'; }
};

class NumberFromTextCase : public testing::TestWithParam<TextCase>
{
};

TEST_P(NumberFromTextCase, ReadsTheLeadingNumber)
{
    const TextCase& c = GetParam();
    const double value = NumberFromText(c.text);
    EXPECT_EQ(value, c.expected);
    // Tells -0 from 0 and keeps the sign of infinities.
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Examples, NumberFromTextCase,
                         testing::Values(TextCase{"12", 12}, TextCase{" 12.5 ft", 12.5}, TextCase{"1 2", 12},
                                         TextCase{"12,5", 12}, TextCase{"-3", -3}, TextCase{"1E2", 100},
                                         TextCase{"abc", 0}, TextCase{"", 0}));

INSTANTIATE_TEST_SUITE_P(Form, NumberFromTextCase,
                         testing::Values(TextCase{"+7", 7}, TextCase{".5", 0.5}, TextCase{"5.", 5},
                                         TextCase{"-.25", -0.25}, TextCase{"0.1", 0.1}, TextCase{"00012.500", 12.5},
                                         TextCase{"1.2.3", 1.2}, TextCase{"1e-2", 0.01}, TextCase{"2.5E+3", 2500},
                                         TextCase{"\t- 1 . 5 e - 2 x", -0.015}, TextCase{"3\n4", 34},
                                         TextCase{"-0", -0.0}, TextCase{"9007199254740993", 9007199254740992.0}));

// Texts that do not begin with a number, and exponents without digits, which
// are not part of the number.
INSTANTIATE_TEST_SUITE_P(NotANumber, NumberFromTextCase,
                         testing::Values(TextCase{".", 0}, TextCase{"-", 0}, TextCase{"+.", 0}, TextCase{"E5", 0},
                                         TextCase{"   ", 0}, TextCase{"inf", 0}, TextCase{"-infinity", 0},
                                         TextCase{"nan", 0}, TextCase{"&H10", 0}, TextCase{"&O17", 0},
                                         TextCase{"0x1p3", 0}, TextCase{"1E", 1}, TextCase{"1e+", 1},
                                         TextCase{"2.5E+x", 2.5}, TextCase{"3e-ft", 3}));

INSTANTIATE_TEST_SUITE_P(BeyondDoubleRange, NumberFromTextCase,
                         testing::Values(TextCase{"1e400", Infinity}, TextCase{"-1e400", -Infinity},
                                         TextCase{"1e-400", 0.0}, TextCase{"-1e-400", -0.0}, TextCase{"0e99999", 0.0},
                                         TextCase{"1e-310", 1e-310}, TextCase{"4.9e-324", 4.9e-324},
                                         TextCase{"3e-324", 4.9e-324}, TextCase{"2e-324", 0.0},
                                         TextCase{"100e307", Infinity},
                                         TextCase{"1.7976931348623157e308", 1.7976931348623157e308},
                                         TextCase{"1.8e308", Infinity}));

// Digit strings far longer than any double needs.
INSTANTIATE_TEST_SUITE_P(
    LongDigitStrings, NumberFromTextCase,
    testing::Values(TextCase{std::string(5000, '1'), Infinity}, TextCase{"-" + std::string(5000, '9'), -Infinity},
                    TextCase{"0." + std::string(5000, '0') + "1", 0.0},
                    TextCase{"0." + std::string(400, '0') + "1e400", 0.1},
                    TextCase{"1" + std::string(400, '0') + "e-400", 1}, TextCase{std::string(800, '9') + "e-800", 1},
                    TextCase{"1e" + std::string(1000, '9'), Infinity}, TextCase{"1e-" + std::string(1000, '9'), 0.0},
                    TextCase{"9007199254740993" + std::string(3000, '0') + "e-3000", 9007199254740992.0},
                    TextCase{"9007199254740993" + std::string(3000, '0') + "1e-3001", 9007199254740994.0}));

// Whether a text was read whole: the value stays what the reading rule gives,
// and a note is due exactly where the text held more than was read.
struct WholeCase
{
    std::string text;
    double value;
    bool readWhole;

    friend std::ostream& operator<<(std::ostream& out, const WholeCase& c) { return out << '<' << c.text << '>'; }
};

class ReadWholeCase : public testing::TestWithParam<WholeCase>
{
};

TEST_P(ReadWholeCase, TellsWhetherTheTextWasReadWhole)
{
    const WholeCase& c = GetParam();
    const NumberReading reading = ReadNumberFromText(c.text);
    EXPECT_EQ(reading.value, c.value);
    EXPECT_EQ(reading.readWhole, c.readWhole);
    EXPECT_EQ(NumberFromText(c.text), c.value);
}

// An empty or blank box is read as 0, but said.
INSTANTIATE_TEST_SUITE_P(Blank, ReadWholeCase,
                         testing::Values(WholeCase{"", 0, false}, WholeCase{" \t\n", 0, false},
                                         WholeCase{"ft", 0, false}));

// Units, words and blanks after or inside a number leave nothing unread.
INSTANTIATE_TEST_SUITE_P(ReadWhole, ReadWholeCase,
                         testing::Values(WholeCase{"12", 12, true}, WholeCase{"12 ft", 12, true},
                                         WholeCase{"12'", 12, true}, WholeCase{"60mph", 60, true},
                                         WholeCase{" 45 ", 45, true}, WholeCase{" 12.5 ft\n", 12.5, true},
                                         WholeCase{"12\t", 12, true}, WholeCase{"\t12", 12, true},
                                         WholeCase{"1E2", 100, true}, WholeCase{"1E", 1, true},
                                         WholeCase{"2.5E+x", 2.5, true}, WholeCase{"-3 ft.", -3, true},
                                         WholeCase{"12.", 12, true}));

// A digit of any script left after the number.
INSTANTIATE_TEST_SUITE_P(DigitLeft, ReadWholeCase,
                         testing::Values(WholeCase{"12,5", 12, false}, WholeCase{"1,200", 1, false},
                                         WholeCase{"12.5.3", 12.5, false}, WholeCase{"12 ft 6 in", 12, false},
                                         WholeCase{"1e5e5", 100000, false},
                                         WholeCase{"\xc2\xa0"
                                                   "12",
                                                   0, false},                              // a no-break space before 12
                                         WholeCase{"\xef\xbc\x91\xef\xbc\x92", 0, false},  // fullwidth 12
                                         WholeCase{"\xd9\xa1\xd9\xa2", 0, false},          // Arabic-Indic 12
                                         WholeCase{"12\xd9\xab"
                                                   "5",
                                                   12, false},                         // Arabic decimal separator
                                         WholeCase{"7 \xf0\x9d\x9f\x8e", 7, false}));  // a mathematical bold 0

// A blank between two digits read: the value reads through it, with a note.
INSTANTIATE_TEST_SUITE_P(BlankBetweenDigits, ReadWholeCase,
                         testing::Values(WholeCase{"6 0", 60, false}, WholeCase{"1 200", 1200, false},
                                         WholeCase{"12. 5", 12.5, false}, WholeCase{"1e 2", 100, false},
                                         WholeCase{"- 3", -3, true}, WholeCase{"12 e", 12, true}));

// Text but no number.
INSTANTIATE_TEST_SUITE_P(NoNumber, ReadWholeCase,
                         testing::Values(WholeCase{"twelve", 0, false}, WholeCase{"-", 0, false},
                                         WholeCase{".", 0, false}, WholeCase{"\r", 0, false},
                                         WholeCase{"\xc2\xa0", 0, false}, WholeCase{"\xff", 0, false}));

// A tab or line feed between two digits that were read: two cells in one box.
INSTANTIATE_TEST_SUITE_P(CellsRunTogether, ReadWholeCase,
                         testing::Values(WholeCase{"12\t2", 122, false}, WholeCase{"12\n5", 125, false},
                                         WholeCase{"1\t.5", 1.5, false}, WholeCase{"1E\n2", 100, false},
                                         WholeCase{"1\r\n2", 1, false}));

// A box read by a user whose locale writes a decimal comma, or a decimal
// point: the comma is the decimal mark for the first only; a point before
// three digits earns the first a note, as it may be meant as thousands.
struct LocaleCase
{
    std::string text;
    double commaValue;
    bool commaWhole;
    double pointValue;
    bool pointWhole;

    friend std::ostream& operator<<(std::ostream& out, const LocaleCase& c) { return out << '<' << c.text << '>'; }
};

class ReadBoxCase : public testing::TestWithParam<LocaleCase>
{
};

TEST_P(ReadBoxCase, ByTheLocalesDecimalMark)
{
    const LocaleCase& c = GetParam();
    const NumberReading comma = ReadBoxText(c.text, ',');
    EXPECT_EQ(comma.value, c.commaValue);
    EXPECT_EQ(comma.readWhole, c.commaWhole);
    const NumberReading point = ReadBoxText(c.text, '.');
    EXPECT_EQ(point.value, c.pointValue);
    EXPECT_EQ(point.readWhole, c.pointWhole);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReadBoxCase,
    testing::Values(LocaleCase{"12,5", 12.5, true, 12, false}, LocaleCase{" 12,5 ft", 12.5, true, 12, false},
                    LocaleCase{"-0,5", -0.5, true, -0.0, false}, LocaleCase{"12.5", 12.5, true, 12.5, true},
                    LocaleCase{"1.200", 1.2, false, 1.2, true}, LocaleCase{"-12.500", -12.5, false, -12.5, true},
                    LocaleCase{"0.500", 0.5, true, 0.5, true}, LocaleCase{"1.2000", 1.2, true, 1.2, true},
                    LocaleCase{"1,200.5", 1, false, 1, false}, LocaleCase{"1,2,3", 1, false, 1, false},
                    LocaleCase{",5", 0, false, 0, false}, LocaleCase{"12,", 12, true, 12, true},
                    LocaleCase{"", 0, false, 0, false}));

}  // namespace
