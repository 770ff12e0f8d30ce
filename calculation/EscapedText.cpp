/*
 * Copies a text one UTF-8 code point at a time, writing each control character and backslash as an
 * escape and passing every other code point through.
 */
#include "calculation/EscapedText.h"

#include "calculation/Utf8.h"

#include <cstdio>

std::string EscapeControlCharacters(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCodePoint point = DecodeUtf8(text, at);
        const char32_t c = point.value;
        char buffer[8];
        if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\r') {
            escaped += "\\r";
        } else if (c == '\\') {
            escaped += "\\\\";
        } else if (c < 0x20 || c == 0x7F) {
            // buffer holds the longest escape, six characters, and its terminator.
            std::snprintf(buffer, sizeof buffer, "\\x%02X", static_cast<unsigned>(c));
            escaped += buffer;
        } else if (c >= 0x80 && c <= 0x9F) {
            std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
            escaped += buffer;
        } else {
            // Appends the code point's bytes as they stood in text, not a re-encoding of c.
            escaped.append(text.substr(at, point.length));
        }
        at += point.length;
    }
    return escaped;
}
