#include "batch/FloatText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

namespace
{

std::string ShortestRoundTrip(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void ExpectAgrees(float value)
{
    EXPECT_EQ(FloatText(value), ShortestRoundTrip(value)) << std::bit_cast<std::uint32_t>(value);
    EXPECT_EQ(FloatText(-value), ShortestRoundTrip(-value)) << std::bit_cast<std::uint32_t>(value);
}

// Short decimals take a shortcut; it must give what the general algorithm gives.
TEST(FloatText, AgreesWithTheShortestRoundTripAcrossTheShortcut)
{
    // Singles across the shortcut's range and beyond both of its ends.
    const auto from = std::bit_cast<std::uint32_t>(0.0005f);
    const auto to = std::bit_cast<std::uint32_t>(20000.0f);
    for (std::uint32_t bits = from; bits <= to; bits += 1009)
        ExpectAgrees(std::bit_cast<float>(bits));
    // Decimals as they are typed, with each number of decimals.
    for (int k = 0; k <= 4; ++k) {
        for (int m = 0; m < 10'000'000; m += 997) {
            std::string text = std::to_string(m);
            if (k > 0)
                text = text.insert(text.size() - std::min<std::size_t>(text.size(), k), ".");
            float value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            ExpectAgrees(value);
        }
    }
}

TEST(FloatText, AtTheEndsOfTheShortcut)
{
    for (const float value : {0.0f, 0.001f, 0.00099999f, 0.0009999999f, 0.0625f, 0.5f, 1.0f, 17.25f, 8191.999f,
                              9999.999f, 9999.9995f, 10000.0f, 100000.0f, 16777216.0f, 1e-10f, 3e38f})
        ExpectAgrees(value);
    EXPECT_EQ(FloatText(0.05f), "0.05");
    EXPECT_EQ(FloatText(-19.55f), "-19.55");
    EXPECT_EQ(FloatText(20.0f), "20");
}

}  // namespace
