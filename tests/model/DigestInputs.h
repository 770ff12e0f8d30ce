#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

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

inline constexpr int InputsPerSet = 1 << 20;

struct Input
{
    float offset;
    float speed;
};

inline Input Draw(Inputs kind, std::mt19937_64& random)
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
