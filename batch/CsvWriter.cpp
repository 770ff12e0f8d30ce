#include "batch/CsvWriter.h"

#include <algorithm>

CsvWriter::CsvWriter(std::ostream& output, char delimiter, std::string_view lineEnd, Numbers numbers)
    : output_(output)
    , delimiter_(delimiter)
    , lineEnd_(lineEnd)
    , buffer_(2 * WriteSize)
    , holdsNumbers_(numbers == Numbers::Held)
{
    if (holdsNumbers_)
        beginText();
    // Every byte a reader could take for the delimiter is quoted, a tab too,
    // so that the output's first line decides the delimiter the same way.
    for (const char c : {',', ';', '\t', '"', '\r', '\n', delimiter})
        special_[static_cast<unsigned char>(c)] = true;
}

void CsvWriter::grow(std::size_t count)
{
    buffer_.resize(std::max(2 * buffer_.size(), used_ + count));
}

// Copies the field as it stands while looking for a byte that needs quotes,
// and only then, rarely, writes it again quoted.
void CsvWriter::field(std::string_view text)
{
    // The delimiter, two quotes and every quote doubled at most.
    char* const start = room(2 * text.size() + 3);
    char* out = start;
    if (recordStarted_)
        *out++ = delimiter_;
    recordStarted_ = true;
    char* const begin = out;
    // A file must not open with bytes a reader takes for a byte order mark.
    bool quoted = !started_ && !text.empty() && (text[0] == '\xEF' || text[0] == '\xFE' || text[0] == '\xFF');
    started_ = true;
    for (const char c : text) {
        quoted |= special_[static_cast<unsigned char>(c)];
        *out++ = c;
    }
    if (quoted) {
        out = begin;
        *out++ = '"';
        for (const char c : text) {
            if (c == '"')
                *out++ = '"';
            *out++ = c;
        }
        *out++ = '"';
    }
    used_ += static_cast<std::size_t>(out - start);
}

void CsvWriter::beginGuard(char point)
{
    char* const out = room(GuardHeaderSize + TextHeaderSize);
    endText(out);
    guardStart_ = used_;
    out[0] = GuardItem;
    out[1] = point;
    used_ += GuardHeaderSize;
    beginText();
    guardedRecordStarted_ = recordStarted_;
}

void CsvWriter::endGuard()
{
    room(TextHeaderSize);
    endText(buffer_.data() + used_);
    const auto length = static_cast<std::uint32_t>(used_ - guardStart_ - GuardHeaderSize);
    std::memcpy(buffer_.data() + guardStart_ + 2, &length, sizeof length);
    beginText();
    recordStarted_ = guardedRecordStarted_;
}

void CsvWriter::flush()
{
    if (holdsNumbers_)
        endText(buffer_.data() + used_);
    output_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
    if (holdsNumbers_)
        beginText();
}
