#include "batch/CsvWriter.h"

#include <algorithm>

CsvWriter::CsvWriter(std::ostream& output, char delimiter, std::string_view lineEnd, Numbers numbers)
    : output_(output)
    , delimiter_(delimiter)
    , lineEnd_(lineEnd)
    , holdsNumbers_(numbers == Numbers::Held)
    , buffer_(2 * WriteSize)
{
    // Every byte a reader could take for the delimiter is quoted, a tab too,
    // so that the output's first line decides the delimiter the same way.
    for (const char c : {',', ';', '\t', '"', '\r', '\n', delimiter})
        quoting_[static_cast<unsigned char>(c)] = true;
    special_ = quoting_;
    if (holdsNumbers_)
        special_[static_cast<unsigned char>(NumberMark)] = true;
}

void CsvWriter::grow(std::size_t count)
{
    buffer_.resize(std::max(2 * buffer_.size(), used_ + count));
}

// Copies the field as it stands while looking for a byte that needs quotes
// or a mark written twice, and only then, rarely, writes it again.
void CsvWriter::field(std::string_view text)
{
    // The delimiter, two quotes and every byte twice at most.
    char* const start = room(2 * text.size() + 3);
    char* out = start;
    if (recordStarted_)
        *out++ = delimiter_;
    recordStarted_ = true;
    char* const begin = out;
    // A file must not open with bytes a reader takes for a byte order mark.
    const bool opening = !started_ && !text.empty() && (text[0] == '\xEF' || text[0] == '\xFE' || text[0] == '\xFF');
    started_ = true;
    bool special = opening;
    for (const char c : text) {
        special |= special_[static_cast<unsigned char>(c)];
        *out++ = c;
    }
    if (special)
        out = markedField(text, begin, opening);
    used_ += static_cast<std::size_t>(out - start);
}

// The field again at out, quoted where it must be, its quotes doubled and,
// where numbers are held, its marks written twice.
char* CsvWriter::markedField(std::string_view text, char* out, bool quoted) const
{
    for (const char c : text)
        quoted |= quoting_[static_cast<unsigned char>(c)];
    if (!quoted)
        return withMarksTwice(text, out);
    *out++ = '"';
    for (const char c : text) {
        if (c == '"')
            *out++ = '"';
        *out++ = c;
        if (holdsNumbers_ && c == NumberMark)
            *out++ = '\0';
    }
    *out++ = '"';
    return out;
}

char* CsvWriter::withMarksTwice(std::string_view text, char* out) const
{
    for (const char c : text) {
        *out++ = c;
        if (holdsNumbers_ && c == NumberMark)
            *out++ = '\0';
    }
    return out;
}

void CsvWriter::flush()
{
    output_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
}
