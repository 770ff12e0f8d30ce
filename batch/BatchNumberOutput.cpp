/*
 * Decodes the item stream a CsvWriter produces and gathers the resulting text for target. A text
 * item's header gives a length, and that many bytes are copied through unchanged. A guard item
 * names a decimal mark and a length; it keeps those bytes only when the mark is the file's own. A
 * number item carries a form and a double, written out with the chosen point. Headers may arrive
 * split across calls, and output goes to target once enough has gathered, on sync or on
 * destruction; a failed write stays failed.
 */
#include "batch/BatchNumberOutput.h"

#include "batch/BatchNumber.h"
#include "batch/CsvWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace
{

// The threshold is checked after each xsputn, and the buffer starts at twice it, so a call that
// crosses the threshold still has room.
constexpr std::size_t WriteSize = std::size_t{64} << 10;

}  // namespace

BatchNumberOutput::BatchNumberOutput(std::streambuf& target, char delimiter, char point, char fileMark)
    : target_(target)
    , delimiter_(delimiter)
    , point_(point)
    , fileMark_(fileMark == 0 ? point : fileMark)
    , buffer_(2 * WriteSize)
{
}

BatchNumberOutput::~BatchNumberOutput()
{
    // The result is dropped here, so a failed write shows only through an earlier sync.
    handOver();
}

std::streamsize BatchNumberOutput::xsputn(const char* text, std::streamsize count)
{
    const char* in = text;
    const char* const end = text + count;
    // Each pass consumes bytes for one state: the rest of a text item, the bytes a refused guard
    // holds, or a header read whole or byte by byte.
    while (in != end) {
        const auto available = static_cast<std::size_t>(end - in);
        if (textLeft_ > 0) {
            const std::size_t n = std::min(textLeft_, available);
            copy(in, n);
            in += n;
            textLeft_ -= n;
        } else if (skipLeft_ > 0) {
            const std::size_t n = std::min(skipLeft_, available);
            in += n;
            skipLeft_ -= n;
        } else if (headerUsed_ == 0 && available >= CsvWriter::NumberItemSize) {
            // A whole header at hand, as nearly every one is: read in place.
            in += readHeader(in);
        } else {
            // A header split across calls is gathered here, and its first byte decides how many
            // bytes complete it.
            header_[headerUsed_++] = *in++;
            if (headerUsed_ == HeaderSize(header_[0])) {
                readHeader(header_.data());
                headerUsed_ = 0;
            }
        }
    }
    // This is checked once per call, so one large write may gather well past the threshold before
    // it is handed over.
    if (used_ >= WriteSize)
        handOver();
    // Returning 0 after any failure makes the ostream writing here set badbit.
    return failed_ ? 0 : count;
}

std::size_t BatchNumberOutput::HeaderSize(char item)
{
    if (item == CsvWriter::TextItem)
        return CsvWriter::TextHeaderSize;
    if (item == CsvWriter::GuardItem)
        return CsvWriter::GuardHeaderSize;
    return CsvWriter::NumberItemSize;
}

std::size_t BatchNumberOutput::readHeader(const char* item)
{
    std::uint32_t length = 0;
    if (*item == CsvWriter::TextItem) {
        // memcpy reads the length because the header holds it unaligned.
        std::memcpy(&length, item + 1, sizeof length);
        textLeft_ = length;
    } else if (*item == CsvWriter::GuardItem) {
        // A guard for the file's other decimal mark: what it guards is left out.
        std::memcpy(&length, item + 2, sizeof length);
        // A guard for the file's own mark drops only its header, and its items pass on. With
        // fileMark ',' and a guard for '.' of length 12, the next 12 bytes are skipped.
        if (item[1] != fileMark_)
            skipLeft_ = length;
    } else {
        writeNumber(item);
    }
    return HeaderSize(*item);
}

BatchNumberOutput::int_type BatchNumberOutput::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

int BatchNumberOutput::sync()
{
    return handOver() && target_.pubsync() == 0 ? 0 : -1;
}

void BatchNumberOutput::writeNumber(const char* item)
{
    BatchNumber number;
    number.form = static_cast<BatchNumber::Form>(item[1]);
    std::memcpy(&number.value, item + 2, sizeof number.value);
    NumberTextBuffer buffer;
    std::string longText;
    // longText must outlive text, since the margin and seven-digit forms point into it.
    const std::string_view text = BatchNumberText(number, buffer, longText);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const std::size_t length = text.size();
    // The point stands as written: as most files have it.
    if (point_ == '.') {
        copy(begin, length);
        return;
    }
    // Two quotes at most.
    char* const start = room(length + 2);
    char* out = start;
    // Quotes are added only when the point equals the delimiter and the text has a point. With
    // point and delimiter both ',', 1.5 becomes "1,5", while 12 stays bare.
    const bool quoted = point_ == delimiter_ && std::find(begin, end, '.') != end;
    if (quoted)
        *out++ = '"';
    for (const char* c = begin; c != end; ++c)
        *out++ = *c == '.' ? point_ : *c;
    if (quoted)
        *out++ = '"';
    // used_ advances by what was written, which may be less than the room asked for.
    used_ += static_cast<std::size_t>(out - start);
}

void BatchNumberOutput::grow(std::size_t count)
{
    // Doubling keeps growth rare, and a field larger than double the buffer still gets exactly the
    // room it needs.
    buffer_.resize(std::max(2 * buffer_.size(), used_ + count));
}

// Writes what is gathered to target; false once a write has failed.
bool BatchNumberOutput::handOver()
{
    const auto size = static_cast<std::streamsize>(used_);
    // A short write marks the stream failed for good. The gathered bytes are dropped either way,
    // so the buffer does not keep growing.
    if (used_ > 0 && target_.sputn(buffer_.data(), size) != size)
        failed_ = true;
    used_ = 0;
    return !failed_;
}
