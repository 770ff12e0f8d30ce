/*
 * Runs MaxDeflection over 2^20 drawn inputs for each pair of input kind and table, and folds every
 * result into one ResultDigest, overflows included. The digest must equal the value recorded for
 * that pair. Draw and the fixed generator make the inputs the same on every platform, so a
 * differing digest means some result changed in at least one bit.
 */
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/MaxDeflection.h"
#include "tests/model/DigestInputs.h"
#include "tests/model/ResultDigest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>

namespace
{

struct DigestCase
{
    Inputs inputs;
    const PavementTable* table;
    std::uint64_t digest;

    friend std::ostream& operator<<(std::ostream& out, const DigestCase& c)
    {
        // Indexed by the enum's value, so this order must follow the declaration of Inputs.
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
    // A fixed seed: every build and every case draws the same sequence.
    std::mt19937_64 random(20240615);
    ResultDigest digest;
    for (int n = 0; n < InputsPerSet; ++n) {
        const Input input = Draw(c.inputs, random);
        digest.add(MaxDeflection(input.offset, input.speed, *c.table));
    }
    // Prints the digest in hex, the form used in the list below.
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
