#pragma once

#include "batch/BatchNumber.h"
#include "batch/ShortCopy.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <string_view>
#include <vector>

// Writes CSV text record by record to a stream, each record ending in the
// line end given (LF or CRLF). A field holding a comma, a semicolon or the delimiter (a tab) (any may
// be the delimiter, and a reader that takes the first it meets must meet the
// right one), a quote or a line break is quoted, its quotes doubled (RFC 4180). Records are
// gathered into large writes; flush() hands over the rest.
//
// A writer that holds numbers writes each BatchNumber as its value, marked
// (NumberMark, its form, its eight bytes), for BatchNumberOutput to write out
// once the decimal separator is known; a NumberMark byte of the text is then
// written twice, the second as 0.
class CsvWriter
{
public:
    static constexpr char NumberMark = '\xFF';
    enum class Numbers
    {
        None,
        Held,
    };

    explicit CsvWriter(std::ostream& output, char delimiter = ',', std::string_view lineEnd = "\n",
                       Numbers numbers = Numbers::None);

    void field(std::string_view text);

    // The calls for every row are defined here, to be inlined into the
    // batch's loop, where the buffer's state stays in registers between them.

    // Fields already written as CSV with this writer's delimiter, as a
    // record without quotes reads: copied as they stand.
    void fields(std::string_view csv)
    {
        // Each byte may be written twice.
        char* out = delimit(room(2 * csv.size() + 1));
        if (holdsNumbers_ && std::memchr(csv.data(), NumberMark, csv.size()) != nullptr)
            out = withMarksTwice(csv, out);
        else
            out = ShortCopy(csv.data(), csv.size(), out);
        used_ = static_cast<std::size_t>(out - buffer_.data());
    }

    // A number held as its value (a writer that holds numbers only).
    void number(const BatchNumber& number)
    {
        char* out = delimit(room(2 + sizeof number.value));
        *out++ = NumberMark;
        *out++ = static_cast<char>(number.form);
        std::memcpy(out, &number.value, sizeof number.value);
        used_ = static_cast<std::size_t>(out + sizeof number.value - buffer_.data());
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
    char* markedField(std::string_view text, char* out, bool quoted) const;
    char* withMarksTwice(std::string_view text, char* out) const;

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
    std::array<bool, 256> quoting_{};  // the bytes that make a field quoted
    std::array<bool, 256> special_{};  // those, and NumberMark where numbers are held
    bool holdsNumbers_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool recordStarted_ = false;
    bool started_ = false;  // a field has been written
};
