#pragma once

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
    // Fields already written as CSV with this writer's delimiter, as a
    // record without quotes reads: copied as they stand.
    void fields(std::string_view csv);
    // A number written with '.' as its point, given the point it is to have:
    // quoted only where that is the delimiter (a decimal comma in a comma-
    // separated file), so that a spreadsheet reads it as a number.
    void number(std::string_view text, char point);
    void endRecord();
    void flush();

private:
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
