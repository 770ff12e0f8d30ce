/*
 * Buffers output for descriptor 1 in 64 KiB and writes it out with write, keeping the first
 * failure's strerror text. sync writes out the buffered bytes and resets the buffer, and overflow
 * syncs before storing the pending character. xsputn copies small writes into the buffer but syncs
 * and then writes large ones directly. Once error_ is set, write refuses everything.
 */
#include "cli/DescriptorOutput.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

DescriptorOutput::DescriptorOutput()
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorOutput::write(const char* bytes, std::size_t count)
{
    // Loops over partial writes and retries on EINTR.
    while (count > 0 && error_.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            error_ = std::strerror(errno);
            break;
        }
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return error_.empty();
}

int DescriptorOutput::sync()
{
    const bool written = write(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // The buffer is reset even after a failure, so bytes that were not written are dropped.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written ? 0 : -1;
}

DescriptorOutput::int_type DescriptorOutput::overflow(int_type c)
{
    if (sync() != 0)
        return traits_type::eof();
    // An EOF argument only flushes; otherwise the character goes into the now empty buffer.
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

std::streamsize DescriptorOutput::xsputn(const char* text, std::streamsize count)
{
    const auto size = static_cast<std::size_t>(count);
    // A write that fits in the room left is only copied; the 64 KiB buffer keeps size within
    // pbump's int.
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), text, size);
        pbump(static_cast<int>(size));
        return count;
    }
    // Large writes go straight through.
    if (sync() != 0 || !write(text, size))
        return 0;
    return count;
}
