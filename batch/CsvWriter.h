#pragma once

#include "batch/BatchNumber.h"
#include "batch/ShortCopy.h"

#include <array>
#include <cstddef>
#include <cstdint>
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
// A writer that holds numbers writes items instead, for BatchNumberOutput to
// write out once the numbers' decimal separator is known: text (TextItem, its
// length in four bytes, the bytes) and each number as its value
// (NumberItem, its form, its eight bytes). A guard (GuardItem, a decimal
// separator, the length in four bytes of the items it guards) keeps the
// items after it to files whose decimal mark turns out to be that one: a row
// whose cell reads one way or the other is written both ways.
class CsvWriter
{
public:
    static constexpr char TextItem = 'T';
    static constexpr char NumberItem = 'N';
    static constexpr char GuardItem = 'G';
    static constexpr std::size_t TextHeaderSize = 1 + sizeof(std::uint32_t);
    static constexpr std::size_t NumberItemSize = 2 + sizeof(double);
    static constexpr std::size_t GuardHeaderSize = 2 + sizeof(std::uint32_t);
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
        char* out = delimit(room(csv.size() + 1));
        used_ = static_cast<std::size_t>(ShortCopy(csv.data(), csv.size(), out) - buffer_.data());
    }

    // A number held as its value, by a writer that holds numbers: the text
    // before it ends, and more begins after it.
    void number(const BatchNumber& number)
    {
        // The delimiter, the number and the next text's header.
        char* out = delimit(room(1 + NumberItemSize + TextHeaderSize));
        endText(out);
        *out++ = NumberItem;
        *out++ = static_cast<char>(number.form);
        std::memcpy(out, &number.value, sizeof number.value);
        used_ = static_cast<std::size_t>(out + sizeof number.value - buffer_.data());
        beginText();
    }

    // What is written from here up to endGuard() (fields of one record) is
    // written out only where the file's decimal mark is point, by a
    // writer that holds numbers. The record goes on after endGuard() as it
    // stood at beginGuard().
    void beginGuard(char point);
    void endGuard();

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
    // The text item open at textStart_ ends at end.
    void endText(const char* end)
    {
        const auto length = static_cast<std::uint32_t>(end - buffer_.data() - textStart_ - TextHeaderSize);
        std::memcpy(buffer_.data() + textStart_ + 1, &length, sizeof length);
    }
    void beginText()
    {
        textStart_ = used_;
        buffer_[used_] = TextItem;
        used_ += TextHeaderSize;
    }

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
    bool holdsNumbers_;
    std::size_t textStart_ = 0;  // where numbers are held: the open text item's header
    bool recordStarted_ = false;
    bool started_ = false;        // a field has been written
    std::size_t guardStart_ = 0;  // the open guard's header
    bool guardedRecordStarted_ = false;
};
