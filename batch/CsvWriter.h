#pragma once

#include "batch/ShortCopy.h"

#include <array>
#include <cstddef>
#include <ostream>
#include <string_view>
#include <vector>

// Writes CSV text record by record to a stream, each record ending in the
// line end given (LF or CRLF). A field holding a comma, a semicolon or the delimiter (a tab) (any may
// be the delimiter, and a reader that takes the first it meets must meet the
// right one), a quote or a line break is quoted, its quotes doubled (RFC 4180). Records are
// gathered into large writes; flush() hands over the rest.
class CsvWriter
{
public:
    explicit CsvWriter(std::ostream& output, char delimiter = ',', std::string_view lineEnd = "\n");

    void field(std::string_view text);

    // The calls for every row are defined here, to be inlined into the
    // batch's loop, where the buffer's state stays in registers between them.

    // Fields already written as CSV with this writer's delimiter, as a
    // record without quotes reads: copied as they stand.
    void fields(std::string_view csv)
    {
        char* out = delimit(room(csv.size() + 1));
        used_ = static_cast<std::size_t>(ShortCopy(csv.data(), csv.size(), out) - buffer_.data());
    }

    // A number written with '.' as its point, given the point it is to have:
    // quoted only where that is the delimiter (a decimal comma in a comma-
    // separated file), so that a spreadsheet reads it as a number.
    void number(std::string_view text, char point)
    {
        // The delimiter, the number and two quotes.
        char* out = delimit(room(text.size() + 3));
        // Most numbers keep their point: a plain copy.
        out = point == '.' ? ShortCopy(text.data(), text.size(), out) : withPoint(text, point, out);
        used_ = static_cast<std::size_t>(out - buffer_.data());
    }

    void endRecord()
    {
        used_ = static_cast<std::size_t>(ShortCopy(lineEnd_.data(), lineEnd_.size(), room(lineEnd_.size())) -
                                         buffer_.data());
        recordStarted_ = false;
        if (used_ >= WriteSize)
            flush();
    }

    void flush();

private:
    static constexpr std::size_t WriteSize = std::size_t{64} << 10;

    // The delimiter before every field but a record's first, at out; the end.
    char* delimit(char* out)
    {
        if (recordStarted_)
            *out++ = delimiter_;
        recordStarted_ = true;
        return out;
    }
    char* withPoint(std::string_view text, char point, char* out) const;

    // Room for count more bytes; a field larger than the buffer grows it.
    char* room(std::size_t count)
    {
        if (buffer_.size() - used_ < count)
            grow(count);
        return buffer_.data() + used_;
    }
    void grow(std::size_t count);

    std::ostream& output_;
    char delimiter_;
    std::string_view lineEnd_;
    std::array<bool, 256> special_{};  // the bytes that make a field quoted
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool recordStarted_ = false;
    bool started_ = false;  // a field has been written
};
