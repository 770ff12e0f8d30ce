/*
 * Checks ResultText on chosen floats and separators through one parameterized test, each case
 * giving a value, a separator and the exact expected text. The cases show seven significant digits
 * rather than places, so 0.00012345678f gives 0.0001234568, with trailing zeros dropped. The
 * exponent form has an E, a sign and two digits. Ties at the seventh digit go to the even digit:
 * 12345675 gives 1.234568E+07 and 12345665 gives 1.234566E+07.
 */
#include "calculation/ResultText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{

struct FormatCase
{
    float value;
    std::string separator;
    std::string expected;

    // Lets googletest print the value and the separator of a failing case.
    friend std::ostream& operator<<(std::ostream& out, const FormatCase& c)
    {
        return out << c.value << " with '" << c.separator << "'";
    }
};

class ResultTextCase : public testing::TestWithParam<FormatCase>
{
};

// The one check each case gets: the whole text must match, not only its digits.
TEST_P(ResultTextCase, WritesSevenSignificantDigits)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(ResultText(c.value, c.separator), c.expected);
}

// The separator may be any text, as " dec " shows, and -0 is written as "0". 9.99999975e-5f and
// 0.99999999f round up across a power of ten, to 0.0001 and 1.
INSTANTIATE_TEST_SUITE_P(Plain, ResultTextCase,
                         testing::Values(FormatCase{12.5f, ".", "12.5"}, FormatCase{0.0f, ".", "0"},
                                         FormatCase{-0.0f, ".", "0"}, FormatCase{1.0f / 3, ".", "0.3333333"},
                                         FormatCase{-12.5f, ".", "-12.5"}, FormatCase{12.5f, ",", "12,5"},
                                         FormatCase{1.0f / 3, ",", "0,3333333"}, FormatCase{28.020004f, ".", "28.02"},
                                         FormatCase{22.9991627f, ".", "22.99916"}, FormatCase{100.0f, ".", "100"},
                                         FormatCase{9999999.0f, ".", "9999999"}, FormatCase{0.0001f, ".", "0.0001"},
                                         FormatCase{0.00012345678f, ".", "0.0001234568"},
                                         FormatCase{9.99999975e-5f, ".", "0.0001"}, FormatCase{0.99999999f, ".", "1"},
                                         FormatCase{12.5f, " dec ", "12 dec 5"}));

// Ten million and above, and below 0.0001, after rounding.
INSTANTIATE_TEST_SUITE_P(Exponent, ResultTextCase,
                         testing::Values(FormatCase{1e7f, ".", "1E+07"}, FormatCase{12345678.0f, ".", "1.234568E+07"},
                                         FormatCase{12345678.0f, ",", "1,234568E+07"},
                                         FormatCase{12345675.0f, ".", "1.234568E+07"},
                                         FormatCase{12345665.0f, ".", "1.234566E+07"}, FormatCase{1e-5f, ".", "1E-05"},
                                         FormatCase{-1.5e-5f, ".", "-1.5E-05"}, FormatCase{1e30f, ".", "1E+30"},
                                         FormatCase{3.4028235e38f, ".", "3.402823E+38"},
                                         FormatCase{1.4e-45f, ".", "1.401298E-45"}));

}  // namespace
