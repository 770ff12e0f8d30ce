#pragma once

#include "batch/ShortCopy.h"

#include <array>
#include <cstddef>
#include <streambuf>
#include <vector>

// A stream buffer that takes the items of a CsvWriter holding numbers and
// hands their text on to target with every number written out, now that the
// file's decimal separator is known: with point as its separator, and quoted
// where that is the delimiter, so that a spreadsheet reads it as one number;
// what a guard keeps to the file's other decimal mark is left out.
// Gathered into large writes; a sync hands over the rest.
class BatchNumberOutput : public std::streambuf
{
public:
    // fileMark is the file's own decimal mark, which decides what a guard
    // keeps (the separator written may be another one the user chose); point
    // where none is given.
    BatchNumberOutput(std::streambuf& target, char delimiter, char point, char fileMark = 0);
    BatchNumberOutput(const BatchNumberOutput&) = delete;
    BatchNumberOutput& operator=(const BatchNumberOutput&) = delete;
    ~BatchNumberOutput() override;

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    static std::size_t HeaderSize(char item);
    // Acts on the item whose header (whole) is at item; its size.
    std::size_t readHeader(const char* item);
    void writeNumber(const char* item);
    void copy(const char* text, std::size_t count)
    {
        used_ = static_cast<std::size_t>(ShortCopy(text, count, room(count)) - buffer_.data());
    }
    // Room for count more bytes; a field larger than the buffer grows it.
    char* room(std::size_t count)
    {
        if (buffer_.size() - used_ < count)
            grow(count);
        return buffer_.data() + used_;
    }
    void grow(std::size_t count);
    bool handOver();

    std::streambuf& target_;
    char delimiter_;
    char point_;
    char fileMark_;
    // An item's header, which may come in pieces, and what is left of the
    // text item being copied.
    std::array<char, 10> header_{};
    std::size_t headerUsed_ = 0;
    std::size_t textLeft_ = 0;
    std::size_t skipLeft_ = 0;  // of the items a guard for the other separator holds
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};
