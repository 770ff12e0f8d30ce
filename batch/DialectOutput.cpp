/*
 * Re-encodes the UTF-8 bytes written to this buffer into the file's encoding. UTF-8 passes
 * straight to emit. For UTF-16, encode decodes byte by byte and keeps a partial sequence in point_
 * and needed_ between writes, and encodePoint writes the code units. emit gathers bytes into a 64
 * KiB buffer. finish() must come last, to close an unfinished sequence and hand over what is held.
 */
#include "batch/DialectOutput.h"

#include <algorithm>

namespace
{

constexpr std::size_t WriteSize = std::size_t{64} << 10;
constexpr unsigned Replacement = 0xFFFD;
constexpr unsigned ByteOrderMark = 0xFEFF;

}  // namespace

DialectOutput::DialectOutput(std::ostream& target, const BatchDialect& dialect)
    : target_(target)
    , dialect_(dialect)
    , buffer_(WriteSize)
{
    // The mark goes first and takes the same path as the text, so it comes out in the target's
    // encoding.
    if (dialect_.byteOrderMark)
        encodePoint(ByteOrderMark);
}

std::streamsize DialectOutput::xsputn(const char* text, std::streamsize count)
{
    encode(text, static_cast<std::size_t>(count));
    return count;
}

DialectOutput::int_type DialectOutput::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    xsputn(&byte, 1);
    return c;
}

// UTF-8 as it stands, or read code point by code point into UTF-16; a byte
// that is no part of valid UTF-8 becomes U+FFFD.
void DialectOutput::encode(const char* text, std::size_t count)
{
    if (dialect_.encoding == TextEncoding::Utf8) {
        emit(text, count);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (needed_ > 0) {
            if ((byte & 0xC0) == 0x80) {
                point_ = point_ << 6 | (byte & 0x3F);
                if (--needed_ == 0)
                    encodePoint(point_);
                continue;
            }
            // A byte that is not a continuation ends the sequence as U+FFFD, and is then read
            // afresh as the start of what follows.
            needed_ = 0;
            encodePoint(Replacement);
        }
        if (byte < 0x80) {
            encodePoint(byte);
        } else if ((byte & 0xE0) == 0xC0) {
            point_ = byte & 0x1F;
            needed_ = 1;
        } else if ((byte & 0xF0) == 0xE0) {
            point_ = byte & 0x0F;
            needed_ = 2;
        } else if ((byte & 0xF8) == 0xF0) {
            point_ = byte & 0x07;
            needed_ = 3;
        } else {
            encodePoint(Replacement);
        }
    }
}

void DialectOutput::encodePoint(unsigned point)
{
    if (dialect_.encoding == TextEncoding::Utf8) {
        // Only the byte order mark comes here.
        const char mark[] = {'\xEF', '\xBB', '\xBF'};
        emit(mark, sizeof mark);
        return;
    }
    // Surrogate code points and values past U+10FFFF, which UTF-16 cannot carry as such, become
    // U+FFFD.
    if (point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        point = Replacement;
    unsigned units[2] = {point, 0};
    std::size_t count = 1;
    // For U+1F600: 0x1F600 - 0x10000 = 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 =
    // 0xDE00.
    if (point >= 0x10000) {
        units[0] = 0xD800 + ((point - 0x10000) >> 10);
        units[1] = 0xDC00 + ((point - 0x10000) & 0x3FF);
        count = 2;
    }
    for (std::size_t u = 0; u < count; ++u) {
        const char low = static_cast<char>(units[u] & 0xFF);
        const char high = static_cast<char>(units[u] >> 8);
        const char bytes[2] = {dialect_.encoding == TextEncoding::Utf16LittleEndian ? low : high,
                               dialect_.encoding == TextEncoding::Utf16LittleEndian ? high : low};
        emit(bytes, 2);
    }
}

void DialectOutput::emit(const char* bytes, std::size_t count)
{
    // What is held goes out first, so order is kept; a run as large as the buffer is written
    // straight through, not copied.
    if (buffer_.size() - used_ < count) {
        target_.write(buffer_.data(), static_cast<std::streamsize>(used_));
        used_ = 0;
        if (count >= buffer_.size()) {
            target_.write(bytes, static_cast<std::streamsize>(count));
            return;
        }
    }
    std::copy(bytes, bytes + count, buffer_.data() + used_);
    used_ += count;
}

bool DialectOutput::finish()
{
    // Input that ended inside a sequence gives one U+FFFD for it.
    if (needed_ > 0) {
        needed_ = 0;
        encodePoint(Replacement);
    }
    target_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
    // The stream's state after the flush also shows any earlier write that failed, since its error
    // bits stay set.
    return static_cast<bool>(target_.flush());
}
