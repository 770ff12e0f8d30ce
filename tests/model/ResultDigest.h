#pragma once

#include <bit>
#include <cstdint>
#include <optional>

// FNV-1a over the bits of a run of model results, so that millions of results
// compare with one number recorded by another build or on another platform.
class ResultDigest
{
public:
    void add(std::optional<float> result)
    {
        addByte(result.has_value() ? 1 : 0);
        const std::uint32_t bits = result ? std::bit_cast<std::uint32_t>(*result) : 0;
        for (int shift = 0; shift < 32; shift += 8) {
            addByte(static_cast<unsigned char>(bits >> shift));
        }
    }

    std::uint64_t value() const { return hash_; }

private:
    void addByte(unsigned char byte) { hash_ = (hash_ ^ byte) * 0x100000001b3; }

    std::uint64_t hash_ = 0xcbf29ce484222325;
};
