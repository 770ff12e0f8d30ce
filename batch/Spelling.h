#pragma once

#include <string_view>

// How batch files may spell a keyword: surrounding blanks and the case of
// ASCII letters do not matter. Written out by hand: these run for every field
// of every row.

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr std::string_view WithoutSurroundingBlanks(std::string_view text)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

constexpr char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The last byte of a letter that spreadsheets' booleans spell beyond ASCII
// (the Finnish Ä, the Polish Ł, both two bytes in UTF-8), given the byte
// before it, as the small letter's; any other byte as it is.
constexpr char FoldedLetterEnd(char lead, char c)
{
    if (lead == '\xC3' && c == '\x84')
        return '\xA4';
    if (lead == '\xC5' && c == '\x81')
        return '\x82';
    return c;
}

// Equal but for the case of ASCII letters and of Ä and Ł.
constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = AsciiLower(a[i]);
        const char y = AsciiLower(b[i]);
        // The bytes before are equal here: an ASCII lower-casing never makes
        // a UTF-8 lead byte.
        if (x != y && (i == 0 || FoldedLetterEnd(a[i - 1], x) != FoldedLetterEnd(b[i - 1], y)))
            return false;
    }
    return true;
}
