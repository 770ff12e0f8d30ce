#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#if defined(__SSE2__)
#include <bit>
#include <cstdint>
#include <emmintrin.h>
#endif

// Finds the bytes that end an unquoted CSV field (the delimiter, a quote, a
// line break) in a buffer. Where the processor has SSE2, a block of 64 bytes
// (a record or more) is compared at once, sixteen bytes to an instruction, and
// kept: the fields in it then cost a bit scan each, with no branch on their
// lengths to mispredict; elsewhere the bytes are looked at one by one.
class FieldEndFinder
{
public:
    static constexpr std::size_t BlockSize = 64;
    // The bytes after the last a search may reach that must be readable.
    static constexpr std::size_t Lookahead = BlockSize - 1;
    static constexpr std::size_t MaxBytes = 6;

    // The bytes to find, at most MaxBytes.
    void find(std::string_view ends);

    // Forgets the block compared, for a buffer whose bytes have changed.
    void forget();

    // The position of the first byte to find at or after pos: one must come,
    // and Lookahead bytes after it must be readable. Until forget(), no
    // search starts before the end found last.
    std::size_t next(const char* bytes, std::size_t pos)
    {
#if defined(__SSE2__)
        for (;;) {
            // Wraps to a large offset for a position before the block.
            const std::size_t offset = pos - blockStart_;
            if (offset < BlockSize) {
                blockEnds_ &= ~std::uint64_t{0} << offset;
                if (blockEnds_ != 0)
                    return blockStart_ + static_cast<std::size_t>(std::countr_zero(blockEnds_));
                pos = blockStart_ + BlockSize;
            }
            blockEnds_ = compare(bytes + pos) | compare(bytes + pos + 16) << 16 | compare(bytes + pos + 32) << 32 |
                         compare(bytes + pos + 48) << 48;
            blockStart_ = pos;
        }
#else
        while (!isEnd_[static_cast<unsigned char>(bytes[pos])])
            ++pos;
        found_ = pos;
        return pos;
#endif
    }

    // The position of the byte to find after the one found last. The next
    // bit of the block, not a search from a position: the fields of a record
    // are then found without each waiting for the one before.
    std::size_t following(const char* bytes)
    {
#if defined(__SSE2__)
        blockEnds_ &= blockEnds_ - 1;
        if (blockEnds_ != 0)
            return blockStart_ + static_cast<std::size_t>(std::countr_zero(blockEnds_));
        return next(bytes, blockStart_ + BlockSize);
#else
        return next(bytes, found_ + 1);
#endif
    }

private:
#if defined(__SSE2__)
    // Bit i: the byte at piece + i is one to find, for 16 bytes.
    std::uint64_t compare(const char* piece) const
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(piece));
        __m128i found = _mm_cmpeq_epi8(bytes, ends_[0]);
        for (std::size_t i = 1; i < MaxBytes; ++i)
            found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, ends_[i]));
        return static_cast<std::uint32_t>(_mm_movemask_epi8(found));
    }

    __m128i ends_[MaxBytes]{};  // each byte to find, in every lane
    std::size_t blockStart_ = 0;
    // Bit i: the byte at blockStart_ + i is one to find, and not passed yet.
    std::uint64_t blockEnds_ = 0;
#else
    std::array<bool, 256> isEnd_{};
    std::size_t found_ = 0;
#endif
};
