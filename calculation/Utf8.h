#pragma once

#include <cstddef>
#include <string_view>

// One code point decoded from UTF-8 and the bytes it took. A malformed or
// truncated sequence gives U+FFFD for its first byte, so that scanning always
// moves on.
struct DecodedCodePoint
{
    char32_t value;
    std::size_t length;
};

DecodedCodePoint DecodeUtf8(std::string_view text, std::size_t at);
