/*
 * Writes and reads through a temporary file from std::tmpfile. With no put area set here, writes
 * reach xsputn directly or through overflow. rewind flushes, seeks to the start and empties the
 * get area, so reads refill the 64 KiB chunk_ through underflow. The first failure's system text
 * stays in error_, and every operation then refuses.
 */
#include "corridor/ScratchFile.h"

#include <cerrno>
#include <cstring>

ScratchFile::ScratchFile()
    : file_(std::tmpfile())
{
    if (file_ == nullptr)
        fail();
}

ScratchFile::~ScratchFile()
{
    if (file_ != nullptr)
        std::fclose(file_);
}

bool ScratchFile::rewind()
{
    if (file_ == nullptr || !error_.empty())
        return false;
    if (std::fflush(file_) != 0)
        return fail();
    std::rewind(file_);
    // An empty get area makes the next read call underflow, rather than serve bytes left in
    // chunk_.
    setg(chunk_.data(), chunk_.data(), chunk_.data());
    return true;
}

ScratchFile::int_type ScratchFile::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize ScratchFile::xsputn(const char* text, std::streamsize count)
{
    if (file_ == nullptr || !error_.empty())
        return 0;
    if (std::fwrite(text, 1, static_cast<std::size_t>(count), file_) != static_cast<std::size_t>(count)) {
        fail();
        return 0;
    }
    return count;
}

ScratchFile::int_type ScratchFile::underflow()
{
    if (file_ == nullptr || !error_.empty())
        return traits_type::eof();
    const std::size_t count = std::fread(chunk_.data(), 1, chunk_.size(), file_);
    // Zero bytes at end of file is plain EOF; only ferror counts as failure.
    if (count == 0) {
        if (std::ferror(file_))
            fail();
        return traits_type::eof();
    }
    setg(chunk_.data(), chunk_.data(), chunk_.data() + count);
    return traits_type::to_int_type(chunk_[0]);
}

int ScratchFile::sync()
{
    return file_ != nullptr && error_.empty() && std::fflush(file_) == 0 ? 0 : -1;
}

bool ScratchFile::fail()
{
    // The first error's text is kept; later failures leave it unchanged.
    if (error_.empty())
        error_ = std::strerror(errno);
    return false;
}
