/*
 * Checks that PaperForRegion gives Letter for the ten listed region codes and A4 for the others.
 * The A4 cases include an empty code, "ZZ", and the three-letter "USA".
 */
#include "printout/PaperForRegion.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

TEST(PaperForRegion, LetterInTheCountriesThatUseItA4Elsewhere)
{
    const struct
    {
        std::string_view region;
        Paper paper;
    } cases[] = {
        {"US", Paper::Letter}, {"CA", Paper::Letter}, {"MX", Paper::Letter}, {"PA", Paper::Letter},
        {"SV", Paper::Letter}, {"BZ", Paper::Letter}, {"NI", Paper::Letter}, {"PH", Paper::Letter},
        {"PR", Paper::Letter}, {"VE", Paper::Letter}, {"DE", Paper::A4},     {"FR", Paper::A4},
        {"GB", Paper::A4},     {"BR", Paper::A4},     {"AU", Paper::A4},     {"JP", Paper::A4},
        {"", Paper::A4},       {"ZZ", Paper::A4},     {"USA", Paper::A4},
    };
    for (const auto& [region, paper] : cases) {
        // Names the region in any failure, since the loop shares one test.
        SCOPED_TRACE(std::string(region));
        EXPECT_EQ(PaperForRegion(region), paper);
    }
}
