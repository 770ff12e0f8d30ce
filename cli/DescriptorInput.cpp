/*
 * Reads through a raw descriptor into a 64 KiB buffer and keeps the strerror text of a failed open
 * or read. The default constructor reads descriptor 0 and never closes it; only a descriptor this
 * class opened is closed.
 */
#include "cli/DescriptorInput.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

DescriptorInput::DescriptorInput(const std::string& path)
    : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    , owned_(descriptor_ >= 0)
{
    // A failed open leaves error_ set, so underflow at once reports the end of the input.
    if (descriptor_ < 0)
        error_ = std::strerror(errno);
}

DescriptorInput::~DescriptorInput()
{
    if (owned_)
        ::close(descriptor_);
}

DescriptorInput::int_type DescriptorInput::underflow()
{
    if (!error_.empty())
        return traits_type::eof();
    ssize_t count = 0;
    // A read interrupted by a signal is retried; any other failure sets error_ and ends the input,
    // as a zero-byte read at the end of the file does.
    do {
        count = ::read(descriptor_, buffer_.data(), buffer_.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        error_ = std::strerror(errno);
    if (count <= 0)
        return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(buffer_[0]);
}
