/*
 * Reads a stream as UTF-8, checking its first two bytes once, on the first read. Without a UTF-16
 * mark, those two bytes go out first and the rest is read straight into the caller's buffer. With
 * a mark, read asks encodeNext for one code point at a time. encodeNext takes 16-bit units from
 * nextUnit, which refills raw_ in chunks, and read hands out the point's UTF-8 bytes from
 * pending_, across calls if needed. The mark is converted like any unit, so it comes out as EF BB
 * BF.
 */
#include "batch/Utf8Input.h"

#include <algorithm>

namespace
{

constexpr std::size_t ChunkSize = std::size_t{64} << 10;
constexpr unsigned Replacement = 0xFFFD;

}  // namespace

Utf8Input::Utf8Input(std::istream& input)
    : input_(input)
{
}

std::size_t Utf8Input::readRaw(char* out, std::size_t count)
{
    // Only bad() counts as failure: a short read at the end sets eof and fail but not bad.
    input_.read(out, static_cast<std::streamsize>(count));
    if (input_.bad())
        bad_ = true;
    return static_cast<std::size_t>(input_.gcount());
}

// Two bytes tell UTF-16 by its mark; they are kept to be handed out or
// converted.
void Utf8Input::start()
{
    started_ = true;
    raw_.resize(ChunkSize);
    rawEnd_ = readRaw(raw_.data(), 2);
    // Fewer than two bytes means the stream is already spent, so no later read touches it again.
    rawEnded_ = rawEnd_ < 2;
    if (rawEnd_ == 2 && raw_[0] == '\xFF' && raw_[1] == '\xFE')
        encoding_ = TextEncoding::Utf16LittleEndian;
    else if (rawEnd_ == 2 && raw_[0] == '\xFE' && raw_[1] == '\xFF')
        encoding_ = TextEncoding::Utf16BigEndian;
}

std::size_t Utf8Input::read(char* out, std::size_t count)
{
    if (!started_)
        start();
    if (encoding_ == TextEncoding::Utf8) {
        // The up to two bytes kept by start come first. For example, with count 10 and both bytes
        // kept, 8 more are read straight into out.
        const std::size_t kept = std::min(count, rawEnd_ - rawBegin_);
        std::copy(raw_.data() + rawBegin_, raw_.data() + rawBegin_ + kept, out);
        rawBegin_ += kept;
        if (kept == count || rawEnded_)
            return kept;
        return kept + readRaw(out + kept, count - kept);
    }
    std::size_t written = 0;
    while (written < count) {
        if (pendingBegin_ == pendingEnd_) {
            encodeNext();
            if (pendingBegin_ == pendingEnd_)
                break;
        }
        const std::size_t taken = std::min(count - written, pendingEnd_ - pendingBegin_);
        std::copy(pending_.data() + pendingBegin_, pending_.data() + pendingBegin_ + taken, out + written);
        pendingBegin_ += taken;
        written += taken;
    }
    return written;
}

// The next 16-bit unit in the file's byte order; false at the end. A lone
// last byte gives the replacement character.
bool Utf8Input::nextUnit(unsigned& unit)
{
    // The leftover byte moves to the front before the refill, so a unit split across two chunks
    // stays whole.
    if (rawEnd_ - rawBegin_ < 2 && !rawEnded_) {
        std::copy(raw_.data() + rawBegin_, raw_.data() + rawEnd_, raw_.data());
        rawEnd_ -= rawBegin_;
        rawBegin_ = 0;
        const std::size_t wanted = raw_.size() - rawEnd_;
        const std::size_t got = readRaw(raw_.data() + rawEnd_, wanted);
        rawEnd_ += got;
        rawEnded_ = got < wanted;
    }
    const std::size_t left = rawEnd_ - rawBegin_;
    if (left == 0)
        return false;
    if (left == 1) {
        ++rawBegin_;
        unit = Replacement;
        return true;
    }
    const auto first = static_cast<unsigned char>(raw_[rawBegin_]);
    const auto second = static_cast<unsigned char>(raw_[rawBegin_ + 1]);
    rawBegin_ += 2;
    // For example, bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian order.
    unit = encoding_ == TextEncoding::Utf16LittleEndian ? first | second << 8 : first << 8 | second;
    return true;
}

// Converts the next code point into pending_.
void Utf8Input::encodeNext()
{
    pendingBegin_ = 0;
    pendingEnd_ = 0;
    unsigned unit = 0;
    if (holding_) {
        unit = heldUnit_;
        holding_ = false;
    } else if (!nextUnit(unit)) {
        return;
    }
    unsigned point = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        // A high surrogate takes the low one that must follow; anything else
        // is read on its own next.
        unsigned low = 0;
        const bool followed = nextUnit(low);
        if (followed && low >= 0xDC00 && low <= 0xDFFF) {
            // For example, D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            point = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        } else {
            point = Replacement;
            // The unit that broke the pair is converted on the next call; at the end of input
            // there is nothing to hold.
            heldUnit_ = low;
            holding_ = followed;
        }
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
        point = Replacement;
    }
    char* out = pending_.data();
    // One to four bytes, by range: below 0x80, 0x800, 0x10000, or above.
    if (point < 0x80) {
        *out++ = static_cast<char>(point);
    } else if (point < 0x800) {
        *out++ = static_cast<char>(0xC0 | point >> 6);
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        *out++ = static_cast<char>(0xE0 | point >> 12);
        *out++ = static_cast<char>(0x80 | (point >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | point >> 18);
        *out++ = static_cast<char>(0x80 | (point >> 12 & 0x3F));
        *out++ = static_cast<char>(0x80 | (point >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    }
    pendingEnd_ = static_cast<std::size_t>(out - pending_.data());
}
