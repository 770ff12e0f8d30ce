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
// line break) in a buffer. Where the processor has SSE2, sixteen bytes are
// compared at once and the block last compared is kept, so that the several
// short fields in one block cost a bit scan each rather than a loop over
// their bytes; elsewhere the bytes are looked at one by one.
class FieldEndFinder
{
public:
    // The bytes after the last a search may reach that must be readable.
    static constexpr std::size_t Lookahead = 15;
    static constexpr std::size_t MaxBytes = 6;

    // The bytes to find, at most MaxBytes.
    void find(std::string_view ends);

    // Forgets the block compared, for a buffer whose bytes have changed.
    void forget();

    // The position of the first byte to find at or after pos: one must come,
    // and Lookahead bytes after it must be readable.
    std::size_t next(const char* bytes, std::size_t pos)
    {
#if defined(__SSE2__)
        for (;;) {
            // Wraps to a large offset for a position before the block.
            const std::size_t offset = pos - blockStart_;
            if (offset < BlockSize) {
                if (const std::uint32_t rest = blockEnds_ >> offset; rest != 0)
                    return pos + static_cast<std::size_t>(std::countr_zero(rest));
                pos = blockStart_ + BlockSize;
            }
            compare(bytes + pos);
            blockStart_ = pos;
        }
#else
        while (!isEnd_[static_cast<unsigned char>(bytes[pos])])
            ++pos;
        return pos;
#endif
    }

private:
#if defined(__SSE2__)
    static constexpr std::size_t BlockSize = 16;

    void compare(const char* block)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
        __m128i found = _mm_cmpeq_epi8(bytes, ends_[0]);
        for (std::size_t i = 1; i < MaxBytes; ++i)
            found = _mm_or_si128(found, _mm_cmpeq_epi8(bytes, ends_[i]));
        blockEnds_ = static_cast<std::uint32_t>(_mm_movemask_epi8(found));
    }

    __m128i ends_[MaxBytes]{};  // each byte to find, in every lane
    std::size_t blockStart_ = 0;
    std::uint32_t blockEnds_ = 0;  // bit i: the byte at blockStart_ + i is one to find
#else
    std::array<bool, 256> isEnd_{};
#endif
};
