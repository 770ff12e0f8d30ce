#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/MaxDeflection.h"
#include "tests/model/ResultDigest.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>

namespace
{

// A fixed pseudo-random set of model inputs against digests recorded by the
// native build, so that a platform or compiler that computes one bit
// differently fails. The mt19937_64 sequence is fixed by the C++ standard (its
// distributions are not, so none is used), and each input is made from its
// integers by at most one rounded operation: every platform sees the same
// inputs.
enum class Inputs
{
    GridOffsets,  // each grid offset, speeds from 25 to 85 mph: the curves and the lines beside them
    Everyday,     // offsets -20 to 120 ft and speeds 0 to 110 mph, in thousandths
    AnyFloats,    // any finite single-precision pair, overflows included
};

constexpr int InputsPerSet = 1 << 20;

struct Input
{
    float offset;
    float speed;
};

Input Draw(Inputs kind, std::mt19937_64& random)
{
    for (;;) {
        const std::uint64_t x = random();
        if (kind == Inputs::GridOffsets) {
            const auto low = std::bit_cast<std::uint32_t>(25.0f);
            const auto high = std::bit_cast<std::uint32_t>(85.0f);
            return {static_cast<float>(8 + 6 * (x % 10)),
                    std::bit_cast<float>(static_cast<std::uint32_t>(low + (x >> 8) % (high - low + 1)))};
        }
        if (kind == Inputs::Everyday) {
            return {static_cast<float>(static_cast<std::int64_t>(x % 140001) - 20000) / 1000.0f,
                    static_cast<float>((x >> 32) % 110001) / 1000.0f};
        }
        const Input input{std::bit_cast<float>(static_cast<std::uint32_t>(x)),
                          std::bit_cast<float>(static_cast<std::uint32_t>(x >> 32))};
        if (std::isfinite(input.offset) && std::isfinite(input.speed)) {
            return input;
        }
    }
}

struct DigestCase
{
    Inputs inputs;
    const PavementTable* table;
    std::uint64_t digest;

    friend std::ostream& operator<<(std::ostream& out, const DigestCase& c)
    {
        constexpr const char* names[] = {"grid offsets", "everyday", "any floats"};
        return out << names[static_cast<int>(c.inputs)] << (c.table == &AsphaltTable ? ", asphalt" : ", concrete");
    }
};

class ModelDigest : public testing::TestWithParam<DigestCase>
{
};

TEST_P(ModelDigest, SameBitsAsTheNativeBuild)
{
    const DigestCase& c = GetParam();
    std::mt19937_64 random(20240615);
    ResultDigest digest;
    for (int n = 0; n < InputsPerSet; ++n) {
        const Input input = Draw(c.inputs, random);
        digest.add(MaxDeflection(input.offset, input.speed, *c.table));
    }
    EXPECT_EQ(digest.value(), c.digest) << std::hex << "digest 0x" << digest.value();
}

const PavementTable* const A = &AsphaltTable;
const PavementTable* const C = &ConcreteTable;

INSTANTIATE_TEST_SUITE_P(Random, ModelDigest,
                         testing::Values(DigestCase{Inputs::GridOffsets, A, 0x33ae2ffa7700a5be},
                                         DigestCase{Inputs::GridOffsets, C, 0xc3829e8b81185fcb},
                                         DigestCase{Inputs::Everyday, A, 0x8e937bab4fd3c29e},
                                         DigestCase{Inputs::Everyday, C, 0xe1505b17b538f645},
                                         DigestCase{Inputs::AnyFloats, A, 0xee7e728fcbd0bada},
                                         DigestCase{Inputs::AnyFloats, C, 0x0e7c4ad1c5864079}));

}  // namespace
