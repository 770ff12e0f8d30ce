#include "calculation/ClearSpace.h"
#include "calculation/NumberText.h"
#include "calculation/ResultText.h"
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/MaxDeflection.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace
{

using Reach = LargestFit::Reach;

struct Site
{
    const char* name;
    const PavementTable* table;
    std::int16_t n;
    float w;
    float l;
    float vd;
    double space;

    float totalOffset() const { return static_cast<float>((n - 0.5) * static_cast<double>(w) + l); }

    friend std::ostream& operator<<(std::ostream& out, const Site& site) { return out << site.name; }
};

bool FitsAt(float d, float v, const Site& site)
{
    const std::optional<float> deflection = MaxDeflection(d, v, *site.table);
    return deflection && *deflection <= site.space;
}

// The largest count in 0 .. last such that fitsAt holds at every step up to
// it, from the definition: every candidate checked with every step below it.
template <typename Step>
int LongestRun(int first, int last, Step fitsAt)
{
    for (int candidate = last; candidate >= first; --candidate) {
        bool all = true;
        for (int k = first; k <= candidate && all; ++k)
            all = fitsAt(k);
        if (all)
            return candidate;
    }
    return first - 1;
}

LargestFit Expected(int run, int first, int last, double scale)
{
    if (run < first)
        return {};
    return {run == last ? Reach::ScanEnd : Reach::Value, run / scale, false};
}

bool Beyond(float d, float v)
{
    return d < 8 || d > 62 || v < 30 || v > 80;
}

// The runs against the model, step by step: a step fits exactly where it lies
// in a run; each run's neighbours do not fit; a run is extrapolated exactly
// where one of its steps lies beyond the tables, and reaches the scan's end
// exactly where its last step is the last.
template <typename Fits, typename IsBeyond>
void ExpectRuns(const std::vector<FitRun>& runs, int first, int last, double scale, Fits fitsAt, IsBeyond beyond)
{
    const auto step = [scale](double value) { return static_cast<int>(std::lround(value * scale)); };
    std::vector<bool> inRun(static_cast<std::size_t>(last - first + 1), false);
    for (const FitRun& run : runs) {
        EXPECT_EQ(run.from, step(run.from) / scale);
        EXPECT_EQ(run.to, step(run.to) / scale);
        bool anyBeyond = false;
        for (int k = step(run.from); k <= step(run.to); ++k) {
            inRun[static_cast<std::size_t>(k - first)] = true;
            anyBeyond = anyBeyond || beyond(k);
        }
        EXPECT_EQ(run.extrapolated, anyBeyond) << run.from;
        EXPECT_EQ(run.reachesScanEnd, step(run.to) == last) << run.to;
        EXPECT_TRUE(step(run.from) == first || !fitsAt(step(run.from) - 1)) << run.from;
        EXPECT_TRUE(step(run.to) == last || !fitsAt(step(run.to) + 1)) << run.to;
    }
    for (int k = first; k <= last; ++k)
        EXPECT_EQ(inRun[static_cast<std::size_t>(k - first)], fitsAt(k)) << "step " << k;
}

class ClearSpaceSearch : public testing::TestWithParam<Site>
{
};

TEST_P(ClearSpaceSearch, AgreesWithBruteForce)
{
    const Site& site = GetParam();
    const float d = site.totalOffset();
    const float deflection = *MaxDeflection(d, site.vd, *site.table);
    const ClearSpaceFindings found =
        FindClearSpace({site.n, site.w, site.l, site.vd}, d, deflection, *site.table, site.space);

    EXPECT_EQ(found.fits, deflection <= site.space);
    EXPECT_EQ(found.margin, site.space - deflection);

    const int speedRun = LongestRun(1, 100, [&](int v) { return FitsAt(d, static_cast<float>(v), site); });
    const LargestFit speed = Expected(speedRun, 1, 100, 1);
    EXPECT_EQ(found.speed.reach, speed.reach);
    EXPECT_EQ(found.speed.value, speed.value);

    // L is the single nearest the tenth, D formed in double and rounded once.
    const auto offsetAt = [&](int k) {
        const auto l = static_cast<float>(k / 10.0);
        return static_cast<float>((site.n - 0.5) * static_cast<double>(site.w) + static_cast<double>(l));
    };
    const int offsetRun = LongestRun(0, 600, [&](int k) { return FitsAt(offsetAt(k), site.vd, site); });
    const LargestFit offset = Expected(offsetRun, 0, 600, 10);
    EXPECT_EQ(found.offset.reach, offset.reach);
    EXPECT_EQ(found.offset.value, offset.value);

    ExpectRuns(
        found.speedRuns, 1, 100, 1, [&](int v) { return FitsAt(d, static_cast<float>(v), site); },
        [&](int v) { return Beyond(d, static_cast<float>(v)); });
    ExpectRuns(
        found.offsetRuns, 0, 600, 10, [&](int k) { return FitsAt(offsetAt(k), site.vd, site); },
        [&](int k) { return Beyond(offsetAt(k), site.vd); });
}

const PavementTable* const A = &AsphaltTable;
const PavementTable* const C = &ConcreteTable;

// D = (n - 0.5) w + L: n = 1, w = 12, L = 2 is the grid offset 8 ft, where the
// curve jumps against the lines at 30 and 80 mph; 32 ft, where the asphalt
// deflection falls from 30 to 33 mph and, at 20 mph, from 32 to 38 ft.
INSTANTIATE_TEST_SUITE_P(
    Sites, ClearSpaceSearch,
    testing::Values(Site{"everyday asphalt", A, 2, 12, 2, 60, 40}, Site{"everyday concrete", C, 3, 11.5f, 4.5f, 45, 30},
                    Site{"nothing fits", A, 2, 12, 2, 60, 0}, Site{"everything fits", C, 2, 12, 2, 60, 1000},
                    Site{"jump at 30 mph", A, 1, 12, 2, 30, 22.8}, Site{"jump at 80 mph", A, 1, 12, 2, 80, 39.2},
                    Site{"falling after 30 mph", A, 3, 12, 2, 31, 28.4},
                    Site{"falling offsets at 20 mph", A, 2, 12, 14, 20, 27.5},
                    Site{"short of the speed, room in offset", C, 2, 12, 6, 70, 25},
                    Site{"negative offset", A, 2, 12, -20, 50, 21}, Site{"beyond the tables", C, 5, 12, 10, 85, 45},
                    Site{"two runs of speeds", A, 4, 12, 2, 40, 30}, Site{"two runs of offsets", C, 1, 10, 3, 50, 20},
                    Site{"offsets from past the start", A, 2, 12, 0, 10, 21.333},
                    Site{"one grid offset alone", A, 2, 12, 2, 35, 26.832}));

// What the scans' answers are where the method changes rule, and the words.
struct TextCase
{
    Site site;
    std::string text;
};

class ClearSpaceLines : public testing::TestWithParam<TextCase>
{
};

TEST_P(ClearSpaceLines, AsCalcPrintsThem)
{
    const Site& site = GetParam().site;
    const float d = site.totalOffset();
    const float deflection = *MaxDeflection(d, site.vd, *site.table);
    const ClearSpaceFindings found =
        FindClearSpace({site.n, site.w, site.l, site.vd}, d, deflection, *site.table, site.space);
    EXPECT_EQ(ClearSpaceText(found, ","), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Sites, ClearSpaceLines,
    testing::Values(
        // 29 mph gives 22.714, the curve at 30 mph 22.99916; below 8 ft the lower
        // band fits up to D = 7.4 ft.
        TextCase{{"jump at 30 mph", A, 1, 12, 2, 30, 22.8},
                 "Does not fit: 0,1991627 in short\nLargest design speed that fits: 29 mph (extrapolated)\n"
                 "Largest barrier offset that fits: 1,4 ft (extrapolated)\n"},
        // 80 mph gives 39.00939 on the curve, 81 mph 39.46 on the line; just past
        // 8 ft band 0 starts from the grid value 39.12.
        TextCase{{"jump at 80 mph", A, 1, 12, 2, 80, 39.2},
                 "Fits: 0,1906082 in to spare\nLargest design speed that fits: 80 mph\n"
                 "Largest barrier offset that fits: 2,2 ft\n"},
        // 29 mph gives 28.345, 30 mph 28.55992; 31 to 35 mph fit again, but 30
        // does not. The site's own D = 32 ft, a grid offset, fits alone.
        TextCase{{"falling after 30 mph", A, 3, 12, 2, 31, 28.4},
                 "Fits: 0,2522987 in to spare\nLargest design speed that fits: 29 mph (extrapolated)\n"
                 "Design speeds that fit: 1 to 29 mph (extrapolated); 31 to 35 mph\n"
                 "Largest barrier offset that fits: 0,3 ft\nBarrier offsets that fit: 0 to 0,3 ft; 2 ft\n"},
        // The curve jumps at 30 mph: 31 to 33 mph fit again.
        TextCase{{"two runs of speeds", A, 4, 12, 2, 40, 30},
                 "Does not fit: 3,930084 in short\nLargest design speed that fits: 28 mph (extrapolated)\n"
                 "Design speeds that fit: 1 to 28 mph (extrapolated); 31 to 33 mph\n"
                 "Largest barrier offset that fits: none\n"},
        // The total offset crosses 8 ft at L = 2.5 ft, and the deflection
        // jumps up; at 3 ft the site fits again.
        TextCase{{"two runs of offsets", C, 1, 10, 3, 50, 20},
                 "Fits: 0,1784916 in to spare\nLargest design speed that fits: 50 mph\n"
                 "Largest barrier offset that fits: 2,4 ft (extrapolated)\n"
                 "Barrier offsets that fit: 0 to 2,4 ft (extrapolated); 3 ft\n"},
        // At 10 mph the deflection falls as the offset grows: none from 0 ft,
        // a run further out, every value extrapolated.
        TextCase{{"offsets from past the start", A, 2, 12, 0, 10, 21.333},
                 "Does not fit: 0,0003339691 in short\nLargest design speed that fits: 9 mph (extrapolated)\n"
                 "Largest barrier offset that fits: none\nBarrier offsets that fit: 6,4 to 8,2 ft (extrapolated)\n"},
        // The speed curve's value on the grid offset D = 20 ft fits; its
        // neighbours off the grid do not.
        TextCase{{"one grid offset alone", A, 2, 12, 2, 35, 26.832},
                 "Fits: 0,0002300568 in to spare\nLargest design speed that fits: 35 mph\n"
                 "Largest barrier offset that fits: none\nBarrier offsets that fit: 2 ft\n"},
        TextCase{{"nothing fits", A, 2, 12, 2, 60, 0},
                 "Does not fit: 35,89044 in short\nLargest design speed that fits: none\n"
                 "Largest barrier offset that fits: none\n"},
        TextCase{{"everything fits", C, 2, 12, 2, 60, 1000},
                 "Fits: 974,6274 in to spare\nLargest design speed that fits: 100 mph or more (extrapolated)\n"
                 "Largest barrier offset that fits: 60 ft or more (extrapolated)\n"}));

// Margins keep the result text's seven significant digits, never in exponent
// form, whatever their size and sign.
TEST(ClearSpace, MarginsInPlainDecimals)
{
    const struct
    {
        double margin;
        const char* separator;
        std::string text;
    } cases[] = {
        {1.920166e-06, ".", "0.000001920166"},
        {-8.079834e-06, ".", "-0.000008079834"},
        {-8.079834e-06, ",", "-0,000008079834"},
        {1.5e-10, ".", "0.00000000015"},
        {0.0001, ".", "0.0001"},
        {0.00009999999, ".", "0.00009999999"},
        {4.109562, ",", "4,109562"},
        {12345678, ".", "12345680"},
        {9999999.6, ".", "10000000"},
        {1e30, ".", "1000000000000000000000000000000"},
        {0, ".", "0"},
        {-0.0, ".", "0"},
        // Either side of the bounds of the plain form: the double nearest
        // 9.9999995E-05 lies below it, the next one above.
        {9.9999995e-05, ".", "0.00009999999"},
        {std::nextafter(9.9999995e-05, 1.0), ".", "0.0001"},
        {9999999.499999999, ".", "9999999"},
        {9999999.5, ".", "10000000"},
        // Ties go to the even digit.
        {12345675, ".", "12345680"},
        {-12345665, ",", "-12345660"},
        // The extremes of the doubles.
        {5e-324, ".", "0." + std::string(323, '0') + "4940656"},
        {-1.7976931348623157e308, ".", "-1797693" + std::string(302, '0')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarginText(c.margin, c.separator), c.text) << c.margin;
}

// Over doubles of every size: the margin is the result text's number, in
// plain form.
TEST(ClearSpace, MarginsReadAsTheResultText)
{
    std::mt19937_64 bits(34);
    for (int k = 0; k < 10000; ++k) {
        const double margin = std::bit_cast<double>(bits());
        if (!std::isfinite(margin))
            continue;
        const std::string text = MarginText(margin, ".");
        const std::string exponentForm = SevenDigitText(margin, ".");
        // In the form the reader takes: its exponent mark 'e', with no '+'.
        std::string readable;
        for (const char c : exponentForm) {
            if (c != '+')
                readable += c == 'E' ? 'e' : c;
        }
        ASSERT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << margin;
        ASSERT_EQ(NumberText::ReadDecimal(text), NumberText::ReadDecimal(readable)) << exponentForm;
    }
}

// The verdict beside a deflection of 35.89044 in (35.8904380798 as a single)
// and a space that differs from it in the last bits.
TEST(ClearSpace, VerdictNearZeroHasNoExponent)
{
    const Site site{"everyday asphalt", A, 2, 12, 2, 60, 0};
    const float d = site.totalOffset();
    const float deflection = *MaxDeflection(d, site.vd, *site.table);
    const auto verdict = [&](double space) {
        const std::string text =
            ClearSpaceText(FindClearSpace({site.n, site.w, site.l, site.vd}, d, deflection, *site.table, space), ".");
        return text.substr(0, text.find('\n'));
    };
    EXPECT_EQ(verdict(35.89044), "Fits: 0.000001920166 in to spare");
    EXPECT_EQ(verdict(35.89043), "Does not fit: 0.000008079834 in short");
    EXPECT_EQ(verdict(static_cast<double>(deflection)), "Fits: 0 in to spare");
}

// A clear space reads as a batch file's space_behind: digits with at most one
// '.' or ',' as the decimal mark, whatever the locale; nothing else.
TEST(ClearSpace, FromText)
{
    const struct
    {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12},
        {"4.5", 4.5},
        {".5", 0.5},
        {"40,5", 40.5},
        {",5", 0.5},
        {"5.", 5},
        {"0", 0},
        {"007", 7},
        {"", std::nullopt},
        {".", std::nullopt},
        {",", std::nullopt},
        {"1,5,0", std::nullopt},
        {"1.5,0", std::nullopt},
        {"-3", std::nullopt},
        {"1e2", std::nullopt},
        {"40.5.5", std::nullopt},
        {" 4", std::nullopt},
        {"4 in", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClearSpaceFromText(c.text), c.value) << '"' << c.text << '"';
}

// Print's refusal names the text as typed, quotes and all.
TEST(ClearSpaceRefusal, NamesTheText)
{
    EXPECT_EQ(ClearSpaceRefusal("40 \"in\""), "Clear space behind the barrier (in): \"40 \"in\"\" is not a number of "
                                              "inches, 0 or more. Nothing was printed.");
}

}  // namespace
