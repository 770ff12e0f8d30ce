#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/MaxDeflection.h"
#include "tests/model/ResultDigest.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <vector>

namespace
{

// Every speed curve of both tables at every single-precision speed from 30 to
// 80 mph. The digests were recorded by the build that still evaluated the
// powers with std::pow of glibc 2.36 on x86-64, whose results here all equal
// those of the correctly rounded power: the curves must not move by one bit.
struct CurveCase
{
    const PavementTable* table;
    std::size_t row;
    std::uint64_t digest;

    friend std::ostream& operator<<(std::ostream& out, const CurveCase& c)
    {
        return out << (c.table == &AsphaltTable ? "asphalt " : "concrete ") << 8 + 6 * c.row << " ft";
    }
};

class SpeedCurveDigest : public testing::TestWithParam<CurveCase>
{
};

TEST_P(SpeedCurveDigest, EveryFloatSpeedFrom30To80)
{
    const CurveCase& c = GetParam();
    const auto offset = static_cast<float>(8 + 6 * c.row);
    ResultDigest digest;
    for (auto bits = std::bit_cast<std::uint32_t>(30.0f); bits <= std::bit_cast<std::uint32_t>(80.0f); ++bits) {
        digest.add(MaxDeflection(offset, std::bit_cast<float>(bits), *c.table));
    }
    EXPECT_EQ(digest.value(), c.digest) << std::hex << "digest 0x" << digest.value();
}

// One digest per grid offset, 8 to 62 ft.
constexpr std::array<std::uint64_t, PavementTable::OffsetCount> AsphaltDigests = {
    0xdb0ec5828aaec2fc, 0x7e3a2f1b20bc1a41, 0x8d33d6853e7deb41, 0xe0dc9281157c1913, 0x5ecc061d4e8f0d75,
    0x6f701944c21818cf, 0x0e5e894a991ca2dc, 0xc16931d3ec21cfdf, 0xef5edc82d8d2c60e, 0xa97078cc6af07019,
};

constexpr std::array<std::uint64_t, PavementTable::OffsetCount> ConcreteDigests = {
    0x5c1afa499be3927f, 0x39ed2af12076e661, 0xcc0bb1e25b1910dd, 0xadfbc12cb480b63a, 0xf95fb21d57120e76,
    0x8fdda64987db5feb, 0xaa2f5676ea68a27a, 0x56c1b06af05c22d7, 0xa90236daa9b1bdf9, 0x446f8c4784590533,
};

std::vector<CurveCase> Curves(const PavementTable& table,
                              const std::array<std::uint64_t, PavementTable::OffsetCount>& digests)
{
    std::vector<CurveCase> cases;
    for (std::size_t row = 0; row < digests.size(); ++row) {
        cases.push_back({&table, row, digests[row]});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Asphalt, SpeedCurveDigest, testing::ValuesIn(Curves(AsphaltTable, AsphaltDigests)));
INSTANTIATE_TEST_SUITE_P(Concrete, SpeedCurveDigest, testing::ValuesIn(Curves(ConcreteTable, ConcreteDigests)));

}  // namespace
