// The result text of every float whose text takes the plain form, against the
// general algorithm: the integers the plain form is found with must give the
// same seven digits, rounded the same way, for each of them.
#include "calculation/ResultText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

namespace
{

// The text std::to_chars gives, as the result text writes it.
std::string GeneralText(float value)
{
    char buffer[32];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 7).ptr;
    std::string text(static_cast<const char*>(buffer), end);
    if (const auto mark = text.find('e'); mark != std::string::npos)
        text[mark] = 'E';
    return text;
}

TEST(ResultTextOfEverySingle, FromTheExponentFormToTheExponentForm)
{
    // Past both ends of the plain form, 1E-04 to below 1E+07; the negative
    // values share all but the sign, so one in 1024 of them is enough.
    const auto from = std::bit_cast<std::uint32_t>(4e-5f);
    const auto to = std::bit_cast<std::uint32_t>(2e7f);
    std::uint64_t wrong = 0;
    for (std::uint32_t bits = from; bits <= to; ++bits) {
        const float value = std::bit_cast<float>(bits);
        if (ResultText(value, ".") != GeneralText(value) && wrong++ < 10)
            ADD_FAILURE() << "for " << GeneralText(value) << " the result text is " << ResultText(value, ".");
        if (bits % 1024 == 0 && ResultText(-value, ".") != GeneralText(-value) && wrong++ < 10)
            ADD_FAILURE() << "for " << GeneralText(-value) << " the result text is " << ResultText(-value, ".");
    }
    EXPECT_EQ(wrong, 0u);
}

}  // namespace
