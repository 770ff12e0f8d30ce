/*
 * Checks that MaxDeflection gives exactly the expected results at every float speed from 30 to 80
 * mph, for each offset row of the asphalt and concrete tables. Each parameter case names a table,
 * a row and a 64-bit digest. The test derives the row's offset, adds each result to a ResultDigest
 * in ascending speed order, and compares the final value with the case's digest.
 */
#include "AsphaltTable.h"
#include "ConcreteTable.h"
#include "MaxDeflection.h"
#include "ResultDigest.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <ostream>

namespace {

// Every speed curve of both tables at every single-precision speed from 30 to
// 80 mph. The digests were recorded by the build that still evaluated the
// powers with std::pow of glibc 2.36 on x86-64, whose results here all equal
// those of the correctly rounded power: the curves must not move by one bit.
struct CurveCase
{
    // The table the curve is read from; when the case is printed, it is compared by address with
    // AsphaltTable.
    const PavementTable* table;
    // Offset row of the table, 0 to 9 in the cases below; the test turns it into an offset of 8 +
    // 6 × row.
    std::size_t row;
    std::uint64_t digest;

    friend std::ostream& operator<<(std::ostream& out, const CurveCase& c)
    {
        // Names the case in test output; any table other than AsphaltTable prints as concrete.
        return out << (c.table == &AsphaltTable ? "asphalt" : "concrete") << " row " << c.row;
    }
};

class SpeedCurveDigest : public testing::TestWithParam<CurveCase>
{
};

TEST_P(SpeedCurveDigest, EveryFloatSpeedFrom30To80)
{
    const CurveCase& c = GetParam();
    // The row's grid offset: row 0 gives 8, and row 9 gives 8 + 6 × 9 = 62.
    const auto offset = static_cast<float>(8 + 6 * c.row);
    ResultDigest digest;
    // Positive floats sort the same way as their bit patterns, so stepping the pattern by one
    // visits every float from 30.0f up to and including 80.0f, in ascending order, and the digest
    // is fed in that order.
    for (auto bits = std::bit_cast<std::uint32_t>(30.0f); bits <= std::bit_cast<std::uint32_t>(80.0f); ++bits) {
        digest.add(MaxDeflection(offset, std::bit_cast<float>(bits), *c.table));
    }
    // On failure the actual digest is printed in hex, the form the cases below are written in.
    EXPECT_EQ(digest.value(), c.digest) << std::hex << "digest 0x" << digest.value();
}

const PavementTable* const A = &AsphaltTable;
const PavementTable* const C = &ConcreteTable;

INSTANTIATE_TEST_SUITE_P(Asphalt, SpeedCurveDigest,
                         testing::Values(CurveCase{A, 0, 0xdb0ec5828aaec2fc},
                                         CurveCase{A, 1, 0x7e3a2f1b20bc1a41},
                                         CurveCase{A, 2, 0x8d33d6853e7deb41},
                                         CurveCase{A, 3, 0xe0dc9281157c1913},
                                         CurveCase{A, 4, 0x5ecc061d4e8f0d75},
                                         CurveCase{A, 5, 0x6f701944c21818cf},
                                         CurveCase{A, 6, 0x0e5e894a991ca2dc},
                                         CurveCase{A, 7, 0xc16931d3ec21cfdf},
                                         CurveCase{A, 8, 0xef5edc82d8d2c60e},
                                         CurveCase{A, 9, 0xa97078cc6af07019}));

INSTANTIATE_TEST_SUITE_P(Concrete, SpeedCurveDigest,
                         testing::Values(CurveCase{C, 0, 0x5c1afa499be3927f},
                                         CurveCase{C, 1, 0x39ed2af12076e661},
                                         CurveCase{C, 2, 0xcc0bb1e25b1910dd},
                                         CurveCase{C, 3, 0xadfbc12cb480b63a},
                                         CurveCase{C, 4, 0xf95fb21d57120e76},
                                         CurveCase{C, 5, 0x8fdda64987db5feb},
                                         CurveCase{C, 6, 0xaa2f5676ea68a27a},
                                         CurveCase{C, 7, 0x56c1b06af05c22d7},
                                         CurveCase{C, 8, 0xa90236daa9b1bdf9},
                                         CurveCase{C, 9, 0x446f8c4784590533}));

}  // namespace
