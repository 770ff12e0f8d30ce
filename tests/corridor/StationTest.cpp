/*
 * Tests how station cells are read and written. ReadStation accepts the highway "stations+rest"
 * form in feet or metres, and plain numbers in the file's decimal mark; it refuses anything else
 * with a problem text. StationText writes a place back in that form, and a round trip must give
 * the same value.
 */
#include "corridor/Station.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

struct StationCase
{
    // The cell as it appears in the file, spaces included.
    std::string text;
    StationUnit unit;
    // The file's decimal mark, which decides how a lone comma or point in a plain number is read.
    char fileMark;
    std::optional<double> value;  // none: refused
};

// Gives parameterised failures a readable name, such as the quoted cell, its unit and the file's
// mark.
void PrintTo(const StationCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"' << (c.unit == StationUnit::Metres ? " in metres" : "") << " in a file of '"
        << c.fileMark << "'";
}

class StationReadingTest : public testing::TestWithParam<StationCase>
{
};

TEST_P(StationReadingTest, ReadsAsHighwayPlansWriteIt)
{
    const StationCase& c = GetParam();
    const StationReading reading = ReadStation(c.text, c.unit, c.fileMark);
    EXPECT_EQ(reading.value, c.value);
    // A problem text is given exactly when the cell is refused.
    EXPECT_EQ(reading.problem.empty(), c.value.has_value()) << reading.problem;
}

constexpr auto Ft = StationUnit::Feet;
constexpr auto M = StationUnit::Metres;

INSTANTIATE_TEST_SUITE_P(Stations, StationReadingTest,
                         testing::Values(StationCase{"12+00", Ft, '.', 1200}, StationCase{"12+34.5", Ft, '.', 1234.5},
                                         StationCase{"0+00", Ft, '.', 0}, StationCase{"-1+50", Ft, '.', -150},
                                         StationCase{"-0+50", Ft, '.', -50}, StationCase{" 59+00 ", Ft, '.', 5900},
                                         StationCase{"1+234.5", M, '.', 1234.5},
                                         StationCase{"12+34,5", Ft, ',', 1234.5},
                                         StationCase{"12+34,5", Ft, '.', 1234.5},
                                         StationCase{"1+234,5", M, ',', 1234.5},
                                         // Plain numbers are feet (metres), read as number cells are.
                                         StationCase{"1200", Ft, '.', 1200}, StationCase{"1234.5", Ft, '.', 1234.5},
                                         StationCase{"1234,5", Ft, ',', 1234.5}, StationCase{"-150", Ft, '.', -150},
                                         StationCase{"850", M, '.', 850}, StationCase{"1.200", Ft, '.', 1.2},
                                         StationCase{"1,200", Ft, ',', 1.2}));

INSTANTIATE_TEST_SUITE_P(
    Refused, StationReadingTest,
    testing::Values(StationCase{"", Ft, '.', std::nullopt}, StationCase{"   ", Ft, '.', std::nullopt},
                    StationCase{"12+5", Ft, '.', std::nullopt}, StationCase{"12+345", Ft, '.', std::nullopt},
                    StationCase{"1+23.5", M, '.', std::nullopt}, StationCase{"12+3x", Ft, '.', std::nullopt},
                    StationCase{"+50", Ft, '.', std::nullopt}, StationCase{"12+", Ft, '.', std::nullopt},
                    StationCase{"12+00+00", Ft, '.', std::nullopt}, StationCase{"STA 12+00", Ft, '.', std::nullopt},
                    StationCase{"12 ft", Ft, '.', std::nullopt}, StationCase{"12+34.", Ft, '.', std::nullopt},
                    StationCase{"1e3", Ft, '.', std::nullopt},
                    // A thousands group against the file's decimal mark.
                    StationCase{"1,200", Ft, '.', std::nullopt}, StationCase{"1.200", Ft, ',', std::nullopt}));

TEST(StationTextTest, WritesTheChartsTicksAsStations)
{
    // The remainder is zero-padded to two digits in feet and three in metres, as "0+05" and
    // "2+000" show, and the given separator marks the decimals.
    EXPECT_EQ(StationText(1200, Ft, "."), "12+00");
    EXPECT_EQ(StationText(1250, Ft, "."), "12+50");
    EXPECT_EQ(StationText(5, Ft, "."), "0+05");
    EXPECT_EQ(StationText(-150, Ft, "."), "-1+50");
    EXPECT_EQ(StationText(1234.5, M, ","), "1+234,5");
    EXPECT_EQ(StationText(2000, M, "."), "2+000");
    // A tick a rounding error below a whole station.
    EXPECT_EQ(StationText(1199.9999999, Ft, "."), "12+00");
    // Read back as written.
    for (const double value : {-250.0, 0.0, 75.0, 1234.5, 98765.0})
        EXPECT_EQ(ReadStation(StationText(value, Ft, "."), Ft, '.').value, value);
}

TEST(StationProblemTest, QuotesTheCellAndWhatWasExpected)
{
    EXPECT_EQ(ReadStation("12+3x", Ft, '.').problem,
              "\"12+3x\" is not a station (expected 12+34.5 or a number of feet)");
    // The example in the problem text follows the unit: 1+234.5 and "metres" for metric files.
    EXPECT_EQ(ReadStation("1+23", M, '.').problem,
              "\"1+23\" is not a station (expected 1+234.5 or a number of metres)");
    EXPECT_EQ(ReadStation("", Ft, '.').problem, "no station");
}

}  // namespace
