/*
 * Checks that EscapeControlCharacters turns control characters into visible escapes and leaves all
 * other text as given, one parameterised case per input.
 */
#include "calculation/EscapedText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace
{

struct EscapeCase
{
    std::string text;
    std::string escaped;

    // Prints the escaped form, so a failing case names itself without writing raw control bytes to
    // the test log.
    friend std::ostream& operator<<(std::ostream& out, const EscapeCase& c) { return out << c.escaped; }
};

class EscapeControls : public testing::TestWithParam<EscapeCase>
{
};

TEST_P(EscapeControls, WritesNoRawControlCharacter)
{
    EXPECT_EQ(EscapeControlCharacters(GetParam().text), GetParam().escaped);
}

// Tab, carriage return and line feed get letter escapes, other ASCII controls uppercase \x hex,
// and a backslash is doubled so escapes stay unambiguous.
INSTANTIATE_TEST_SUITE_P(
    Texts, EscapeControls,
    testing::Values(EscapeCase{"12,5 ft", "12,5 ft"}, EscapeCase{"12\t2", "12\\t2"}, EscapeCase{"12\r\n5", "12\\r\\n5"},
                    EscapeCase{std::string("a\0b", 3), "a\\x00b"}, EscapeCase{"\x1b[31m", "\\x1B[31m"},
                    EscapeCase{"\x7f", "\\x7F"}, EscapeCase{"C:\\sites", "C:\\\\sites"},
                    // C1 controls are escaped; other characters, and malformed bytes, stay.
                    EscapeCase{"\xc2\x85", "\\u0085"},
                    EscapeCase{"\xc2\xa0"
                               "12",
                               "\xc2\xa0"
                               "12"},
                    EscapeCase{"\xef\xbc\x91", "\xef\xbc\x91"}, EscapeCase{"\xff\xc2", "\xff\xc2"}));

}  // namespace
