/*
 * Writes quoted, escaped JSON strings and shortest-form numbers onto the end of a string, for the
 * page's serializers to build on.
 */
#include "web/JsonText.h"

#include "calculation/NumberText.h"

namespace
{

// Bytes from 0x80 up are not escaped, so UTF-8 text passes through unchanged.
bool NeedsEscape(char c)
{
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string json;
    AppendJsonString(json, text);
    return json;
}

void AppendJsonString(std::string& json, std::string_view text)
{
    json += '"';
    std::size_t plain = 0;  // where the run of characters that need no escape began
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!NeedsEscape(c))
            continue;
        // Copies the plain run before this character in one append, then moves the run's start
        // past the character itself.
        json.append(text.substr(plain, i - plain));
        plain = i + 1;
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
            continue;
        }
        constexpr char hex[] = "0123456789abcdef";
        const auto code = static_cast<unsigned char>(c);
        json += "\\u00";
        json += hex[code >> 4];
        json += hex[code & 0xF];
    }
    json.append(text.substr(plain));
    json += '"';
}

void AppendJsonNumber(std::string& json, double value)
{
    NumberTextBuffer buffer;
    const char* end = NumberText::WriteShortest(value, buffer);
    json.append(static_cast<const char*>(buffer.data()), end);
}
