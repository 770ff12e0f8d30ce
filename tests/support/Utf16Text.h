/*
 * Encodes UTF-8 text as UTF-16 bytes behind a byte order mark, decoding each character to one
 * 16-bit unit and then writing its two bytes in the order chosen.
 */
#pragma once

#include <string>

enum class Utf16Order
{
    Little,
    Big,
};

// UTF-8 text (up to three bytes a character) as a spreadsheet saves "Unicode
// text": UTF-16 with a byte order mark.
inline std::string Utf16Text(Utf16Order order, const std::string& text)
{
    std::u16string units = u"\uFEFF";
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: é is C3 A9, two bytes, so (0x03 << 6) | 0x29 gives 0xE9.
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : 3;
        char32_t point = length == 1 ? byte : length == 2 ? byte & 0x1F : byte & 0x0F;
        for (int k = 1; k < length; ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        units += static_cast<char16_t>(point);
        i += static_cast<std::size_t>(length);
    }
    std::string bytes;
    for (const char16_t unit : units) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        // Little writes the low byte first, so the mark comes out FF FE.
        bytes += order == Utf16Order::Little ? low : high;
        bytes += order == Utf16Order::Little ? high : low;
    }
    return bytes;
}
