/*
 * Checks that the charconv and C library implementations of the number texts agree bit for bit.
 * Both readers are compared, for double and for float, on fixed edge texts and on random ones;
 * both writers are compared, the shortest text and the seven-digit text, on edge and random
 * values. Each Expect helper calls the two implementations on the same input, asserts on the first
 * difference and prints that input. Every generator has a fixed seed, so each run checks the same
 * values.
 */
#include "calculation/NumberTextCLibrary.h"
#include "calculation/NumberTextCharconv.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ios>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The two implementations of the number texts give the same values and the
// same texts, so the core reads and writes alike on every standard library.
namespace
{

// Random inputs per loop; the halfway loops and the double bit-pattern loop run a tenth of this,
// 30'000.
constexpr int RandomCount = 300'000;

// The text between a writer's buffer start and the end pointer it returned.
std::string Text(const char* first, const char* last)
{
    return std::string(first, last);
}

// Reads one text as a double and as a float through both implementations. They must first agree on
// whether the text is accepted at all, then on every bit of the value, so 0 against -0 counts as a
// difference although == would pass it.
void ExpectSameReading(const std::string& text)
{
    const std::optional<double> charconv = NumberTextCharconv::ReadDecimal(text);
    const std::optional<double> cLibrary = NumberTextCLibrary::ReadDecimal(text);
    // A fatal assertion returns from this helper only, so the float reading is not tried once the
    // double reading differs; the test goes on with its next text.
    ASSERT_EQ(charconv.has_value(), cLibrary.has_value()) << text;
    if (charconv) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*charconv), std::bit_cast<std::uint64_t>(*cLibrary)) << text;
    }
    const std::optional<float> charconvSingle = NumberTextCharconv::ReadDecimalSingle(text);
    const std::optional<float> cLibrarySingle = NumberTextCLibrary::ReadDecimalSingle(text);
    ASSERT_EQ(charconvSingle.has_value(), cLibrarySingle.has_value()) << text;
    if (charconvSingle) {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*charconvSingle), std::bit_cast<std::uint32_t>(*cLibrarySingle)) << text;
    }
}

// Real is float or double. Each implementation writes into its own zeroed buffer, and the texts up
// to the returned ends must match; on a difference the value is printed in hexfloat, which shows
// it exactly.
template <typename Real>
void ExpectSameShortest(Real value)
{
    NumberTextBuffer charconv{};
    NumberTextBuffer cLibrary{};
    const char* charconvEnd = NumberTextCharconv::WriteShortest(value, charconv);
    const char* cLibraryEnd = NumberTextCLibrary::WriteShortest(value, cLibrary);
    ASSERT_EQ(Text(charconv.data(), charconvEnd), Text(cLibrary.data(), cLibraryEnd)) << std::hexfloat << value;
}

// Takes a double, so floats passed in convert exactly and are written as doubles; on a difference
// the raw bits are printed, which name the value exactly, NaNs included.
void ExpectSameSevenDigits(double value)
{
    NumberTextBuffer charconv{};
    NumberTextBuffer cLibrary{};
    const char* charconvEnd = NumberTextCharconv::WriteSevenDigits(value, charconv);
    const char* cLibraryEnd = NumberTextCLibrary::WriteSevenDigits(value, cLibrary);
    ASSERT_EQ(Text(charconv.data(), charconvEnd), Text(cLibrary.data(), cLibraryEnd))
        << std::bit_cast<std::uint64_t>(value);
}

// Floats where texts change form or length: every power of two, the
// subnormals' ends, the largest values, the limits of the fixed form, and
// their neighbours.
std::vector<float> EdgeFloats()
{
    std::vector<float> values{0.0f,
                              -0.0f,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::denorm_min(),
                              1e-5f,
                              1e-4f,
                              1e-3f,
                              0.1f,
                              1.0f,
                              10.0f,
                              1e4f,
                              1e5f,
                              1e6f,
                              1e7f,
                              1e8f,
                              16777216.0f,
                              1e10f,
                              1e38f};
    // All 277 float powers of two, from 2^-149, the smallest subnormal, to 2^127; with the 22
    // values above, 299 starting values.
    for (int power = -149; power <= 127; ++power)
        values.push_back(std::ldexp(1.0f, power));
    // The count is fixed first, so neighbours and negatives are made only of the 299 starting
    // values, never of each other, and the vector ends at 1196; indexing rather than a held
    // reference keeps values[i] valid while push_back reallocates.
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The neighbour of a NaN stays NaN, and infinity towards zero gives the largest finite
        // float, which is already listed, so some values repeat and are simply checked twice.
        values.push_back(std::nextafter(values[i], 0.0f));
        values.push_back(std::nextafter(values[i], std::numeric_limits<float>::infinity()));
        values.push_back(-values[i]);
    }
    return values;
}

TEST(NumberTextTest, ReadsEdgeDecimalsAlike)
{
    // The readers must also agree on whether a text is taken, so texts that overflow, underflow to
    // zero, carry huge exponents or hold more digits than a double keeps are all included.
    const char* texts[] = {"0",
                           "-0",
                           "0.000",
                           "0e-999",
                           "0.000e99999",
                           "1",
                           "-1",
                           "12.5",
                           ".5",
                           "5.",
                           "1e-310",
                           "4.9e-324",
                           "2.4e-324",
                           "2.4703282292062327e-324",
                           "2.4703282292062328e-324",
                           "1.7976931348623157e308",
                           "1.7976931348623158e308",
                           "1.7976931348623159e308",
                           "1e309",
                           "-1e309",
                           "1e-400",
                           "-1e-400",
                           "2.2250738585072011e-308",
                           "2.2250738585072014e-308",
                           "9007199254740993",
                           "9007199254740995",
                           "9007199254740993.0000000000000000001",
                           "0.1000000000000000055511151231257827",
                           "123456789012345678901234567890e-30",
                           "00000000000000000000000000000000000012.5e-0001",
                           "1e1000000000"};
    for (const char* text : texts)
        ExpectSameReading(text);
    // Decimals just beside the halfway points between neighbouring doubles.
    std::mt19937_64 random(22);
    // Seed 22 keeps these texts the same in every run.
    for (int i = 0; i < RandomCount / 10; ++i) {
        // Shifting right by one clears the sign bit, so low is a non-negative double of any
        // exponent; infinity and NaN patterns are passed over, as they have no next double to
        // halve with.
        const double low = std::bit_cast<double>(random() >> 1);
        if (!std::isfinite(low))
            continue;
        // The midpoint of low and the next double up, taken in long double; where long double is
        // wider than double, the midpoint, one bit finer than either neighbour, is held exactly.
        const long double halfway = (static_cast<long double>(low) + std::nextafter(low, HUGE_VAL)) / 2;
        char text[64];
        // Precision 17 to 24 after the point, 18 to 25 significant digits, so the decimal is the
        // midpoint rounded at one of several lengths, on it or just beside it, and both readers
        // must round it to the same neighbour.
        std::snprintf(text, sizeof text, "%.*Le", static_cast<int>(17 + random() % 8), halfway);
        ExpectSameReading(text);
    }
}

// Decimals beside the halfway points between neighbouring floats, where a
// reading through a double would round twice, and the float range's ends.
TEST(NumberTextTest, ReadsEdgeSinglesAlike)
{
    // Each text also goes through the double readers in ExpectSameReading, so both precisions are
    // compared for every one.
    for (const char* text :
         {"3.4028235e38", "3.4028236e38", "3.40282357e38", "1e39", "-1e39", "1.4e-45", "1e-45", "7e-46", "7.1e-46",
          "1e-50", "1.0000000596046447753906250001", "1.0000000596046447753906249999", "1.00000005960464477539062500"})
        ExpectSameReading(text);
    std::mt19937_64 random(23);
    for (int i = 0; i < RandomCount / 10; ++i) {
        // random() >> 33 leaves 31 bits, so the float's sign bit is clear and the value is
        // non-negative.
        const float low = std::bit_cast<float>(static_cast<std::uint32_t>(random() >> 33));
        if (!std::isfinite(low))
            continue;
        // A float has 24 significant bits and a double 53, so the midpoint of two neighbouring
        // floats, needing 25, is exact in double.
        const double halfway = (static_cast<double>(low) + static_cast<double>(std::nextafter(low, HUGE_VALF))) / 2;
        char text[64];
        // Precision 8 to 19 after the point, 9 to 20 significant digits.
        std::snprintf(text, sizeof text, "%.*e", static_cast<int>(8 + random() % 12), halfway);
        ExpectSameReading(text);
    }
}

TEST(NumberTextTest, ReadsRandomDecimalsAlike)
{
    std::mt19937_64 random(1);
    for (int i = 0; i < RandomCount; ++i) {
        // Half the texts get a minus sign.
        std::string text = random() % 2 ? "-" : "";
        // 1 to 25 digits, so some hold more digits than a double can keep.
        const int digits = 1 + static_cast<int>(random() % 25);
        // point runs from 0 to digits+1, but the loop below only reaches positions below digits.
        // Point 0 gives a leading point, as in ".47"; point equal to digits or digits+1 gives no
        // point, as digits 2 with point 2 gives "47".
        const int point = static_cast<int>(random() % (digits + 2));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        // Three texts in four get an exponent from -350 to 349, reaching past both ends of the
        // double range.
        if (random() % 4 != 0)
            text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        ExpectSameReading(text);
    }
}

// Numbers as they are typed: few digits, small exponents.
TEST(NumberTextTest, ReadsShortDecimalsAlike)
{
    std::mt19937_64 random(4);
    for (int i = 0; i < RandomCount; ++i) {
        std::string text = random() % 2 ? "-" : "";
        // 1 to 17 digits, as typed numbers mostly have.
        const int digits = 1 + static_cast<int>(random() % 17);
        const int point = static_cast<int>(random() % (digits + 2));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        // Half get an exponent from -30 to 30.
        if (random() % 2 != 0)
            text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
        ExpectSameReading(text);
    }
}

TEST(NumberTextTest, WritesShortestFloatsAlike)
{
    // Every edge float, then 300'000 random 32-bit patterns, which can be any float, NaN and
    // infinity included.
    for (const float value : EdgeFloats())
        ExpectSameShortest(value);
    std::mt19937 random(2);
    for (int i = 0; i < RandomCount; ++i)
        ExpectSameShortest(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
}

// Doubles where texts change form or length, and the values a calculation's
// steps take: sums and products of two-place decimals and float speeds.
TEST(NumberTextTest, WritesShortestDoublesAlike)
{
    // Nineteen edges; each is written with its neighbours towards zero and upward and all three
    // negated, 114 texts. Upward from the largest double gives infinity, and zero towards zero
    // stays zero.
    const double edges[] = {0.0,
                            -0.0,
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::denorm_min(),
                            1e-5,
                            1e-4,
                            0.1,
                            1.0,
                            1e15,
                            1e16,
                            1e17,
                            9007199254740993.0,
                            123456789012345680.0,
                            1e21,
                            1e22,
                            1e23,
                            5e-324,
                            1e300};
    for (const double value : edges) {
        for (double near : {std::nextafter(value, 0.0), value, std::nextafter(value, HUGE_VAL)}) {
            ExpectSameShortest(near);
            ExpectSameShortest(-near);
        }
    }
    // All 2098 double powers of two, from 2^-1074, the smallest subnormal, to 2^1023.
    for (int power = -1074; power <= 1023; ++power)
        ExpectSameShortest(std::ldexp(1.0, power));
    std::mt19937_64 random(5);
    for (int i = 0; i < RandomCount / 10; ++i) {
        // Any 64-bit pattern, NaNs and infinities included.
        ExpectSameShortest(std::bit_cast<double>(random()));
        // A two-place decimal from 0 to 999.99 plus a float from a bit pattern under the bound,
        // added in double.
        ExpectSameShortest(
            static_cast<double>(random() % 100000) / 100 +
            static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(random()) % 0x43000000)));
    }
}

TEST(NumberTextTest, WritesSevenDigitsAlike)
{
    // Floats convert exactly to double, so each edge float is written from its exact value.
    for (const float value : EdgeFloats())
        ExpectSameSevenDigits(value);
    // The forms' limits and the seventh digit's halfway points, in binary
    // just beside the decimal.
    const double decimals[] = {9.9999995e-5, 1e-4, 9999999.5, 1e7, 0.12345675, 28.020005, 1.0000005, 99999995.0};
    for (const double decimal : decimals) {
        // Four steps down from the double nearest each decimal, then eight values upward: four
        // doubles below it, it, and three above, each also negated, 16 texts per decimal.
        double value = decimal;
        for (int step = 0; step < 4; ++step)
            value = std::nextafter(value, 0.0);
        for (int step = 0; step < 8; ++step, value = std::nextafter(value, HUGE_VAL)) {
            ExpectSameSevenDigits(value);
            ExpectSameSevenDigits(-value);
        }
    }
    std::mt19937_64 random(3);
    for (int i = 0; i < RandomCount; ++i) {
        ExpectSameSevenDigits(std::bit_cast<double>(random()));
        // Float bit patterns widened exactly to double, beside the double patterns above.
        ExpectSameSevenDigits(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    }
}

}  // namespace
