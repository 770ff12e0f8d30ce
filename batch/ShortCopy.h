#pragma once

#include <cstddef>
#include <cstring>

// Copies count bytes to out and returns their end. The texts of a row are a
// few bytes to a few dozen, for which a call to memcpy costs more than the
// copy: up to 64 bytes are moved inline, in overlapping pieces of fixed size.
inline char* ShortCopy(const char* from, std::size_t count, char* out)
{
    if (count > 64) {
        std::memcpy(out, from, count);
    } else if (count > 16) {
        for (std::size_t at = 0; at + 16 < count; at += 16)
            std::memcpy(out + at, from + at, 16);
        std::memcpy(out + count - 16, from + count - 16, 16);
    } else if (count >= 8) {
        std::memcpy(out, from, 8);
        std::memcpy(out + count - 8, from + count - 8, 8);
    } else if (count >= 4) {
        std::memcpy(out, from, 4);
        std::memcpy(out + count - 4, from + count - 4, 4);
    } else if (count != 0) {
        out[0] = from[0];
        out[count / 2] = from[count / 2];
        out[count - 1] = from[count - 1];
    }
    return out + count;
}
