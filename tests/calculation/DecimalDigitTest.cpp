#include "calculation/DecimalDigit.h"

#include <QChar>

#include <gtest/gtest.h>

// Every code point against Qt's own Unicode tables, except those that Qt's
// Unicode version does not assign yet.
TEST(DecimalDigit, AgreesWithTheUnicodeDatabase)
{
    int digits = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (QChar::unicodeVersion(c) == QChar::Unicode_Unassigned)
            continue;
        const bool expected = QChar::category(c) == QChar::Number_DecimalDigit;
        ASSERT_EQ(IsDecimalDigit(c), expected) << std::hex << static_cast<unsigned>(c);
        digits += expected;
    }
    EXPECT_GE(digits, 650);
}

TEST(DecimalDigit, KnowsDigitsNewerThanQt)
{
    EXPECT_TRUE(IsDecimalDigit(0x11F50));  // Kawi zero
    EXPECT_TRUE(IsDecimalDigit(0x1E4F9));  // Nag Mundari nine
    EXPECT_FALSE(IsDecimalDigit(0x1E4FA));
}
