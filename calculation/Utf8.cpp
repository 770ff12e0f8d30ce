/*
 * Decodes one UTF-8 code point at an offset. The lead byte sets the length and the first payload
 * bits, and each continuation byte adds six more bits. A bad lead, a short tail, a
 * non-continuation byte, an overlong form, a surrogate or a value above U+10FFFF gives U+FFFD with
 * length one.
 */
#include "calculation/Utf8.h"

namespace
{

constexpr DecodedCodePoint Malformed{0xFFFD, 1};

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

}  // namespace

DecodedCodePoint DecodeUtf8(std::string_view text, std::size_t at)
{
    // at must lie inside text; the lead is read before any length check.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;  // below it the sequence is overlong
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return Malformed;
    }
    // Counts the bytes left from at, so a sequence cut off by the end of the text is malformed and
    // is not read past.
    if (text.size() - at < length)
        return Malformed;
    for (std::size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!IsContinuation(byte))
            return Malformed;
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return Malformed;
    return {value, length};
}
