#pragma once

// An independent reading of a text by the number rule: the blanks, tabs and
// line feeds are dropped (remembering where each kept character stood), the
// longest prefix of the number's form is scanned, and the text counts as read
// whole unless a decimal digit of any script follows what was taken, or a
// blank, tab or line feed stands between two digits taken, or there is no
// number (an empty text included).
#include "calculation/DecimalDigit.h"
#include "calculation/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ReferenceReading
{
    std::string number;  // the characters strtod reads; empty when there is no number
    bool readWhole = true;
};

inline ReferenceReading ReadByRule(std::string_view text)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string kept;
    std::vector<std::size_t> stood;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n') {
            kept += text[i];
            stood.push_back(i);
        }
    }
    std::size_t end = 0;
    if (end < kept.size() && (kept[end] == '+' || kept[end] == '-')) {
        ++end;
    }
    std::size_t digits = 0;
    for (; end < kept.size() && isDigit(kept[end]); ++end) {
        ++digits;
    }
    if (end < kept.size() && kept[end] == '.') {
        ++end;
        for (; end < kept.size() && isDigit(kept[end]); ++end) {
            ++digits;
        }
    }
    if (digits == 0) {
        return {{}, false};
    }
    // The exponent counts only with at least one digit.
    if (end < kept.size() && (kept[end] == 'E' || kept[end] == 'e')) {
        std::size_t exponentEnd = end + 1;
        if (exponentEnd < kept.size() && (kept[exponentEnd] == '+' || kept[exponentEnd] == '-')) {
            ++exponentEnd;
        }
        if (exponentEnd < kept.size() && isDigit(kept[exponentEnd])) {
            while (exponentEnd < kept.size() && isDigit(kept[exponentEnd])) {
                ++exponentEnd;
            }
            end = exponentEnd;
        }
    }

    ReferenceReading reading{kept.substr(0, end), true};
    std::size_t firstDigit = text.size();
    std::size_t lastDigit = 0;
    for (std::size_t k = 0; k < end; ++k) {
        if (isDigit(kept[k])) {
            firstDigit = std::min(firstDigit, stood[k]);
            lastDigit = stood[k];
        }
    }
    for (std::size_t i = firstDigit; i < lastDigit; ++i) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\n') {
            reading.readWhole = false;
        }
    }
    for (std::size_t at = stood[end - 1] + 1; at < text.size();) {
        const DecodedCodePoint point = DecodeUtf8(text, at);
        if (IsDecimalDigit(point.value)) {
            reading.readWhole = false;
        }
        at += point.length;
    }
    return reading;
}
