/*
 * The spool collects writes in a string, and once the string reaches MemoryLimit it appends it to
 * a tmpfile and empties it. The file therefore holds the earlier bytes and memory the latest.
 * copyTo replays the file from its start, then memory. After a failed spill every write returns 0
 * and copyTo returns false; the first errno text is kept.
 */
#include "batch/OutputSpool.h"

#include <array>
#include <cerrno>
#include <cstring>

OutputSpool::~OutputSpool()
{
    if (file_ != nullptr)
        std::fclose(file_);
}

std::streamsize OutputSpool::xsputn(const char* text, std::streamsize count)
{
    if (failed_)
        return 0;
    memory_.append(text, static_cast<std::size_t>(count));
    // The check follows the append, so memory can pass MemoryLimit by one write's size before it
    // is spilled.
    if (memory_.size() >= MemoryLimit && !spill())
        return 0;
    return count;
}

OutputSpool::int_type OutputSpool::overflow(int_type c)
{
    // An eof argument asks only for a flush; it is reported as success and nothing is written.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

// Moves what memory holds to the temporary file, creating it the first time.
bool OutputSpool::spill()
{
    if (file_ == nullptr)
        file_ = std::tmpfile();
    const bool written = file_ != nullptr && std::fwrite(memory_.data(), 1, memory_.size(), file_) == memory_.size();
    // Memory is emptied even when the write failed; the spool is failed then and takes nothing
    // more.
    memory_.clear();
    return written || fail();
}

// Keeps the reason; false.
bool OutputSpool::fail()
{
    if (!failed_)
        error_ = std::strerror(errno);
    failed_ = true;
    return false;
}

bool OutputSpool::copyTo(std::ostream& output)
{
    if (failed_)
        return false;
    if (file_ != nullptr) {
        if (std::fflush(file_) != 0)
            return fail();
        std::rewind(file_);
        std::array<char, 64 * 1024> chunk;
        // The loop stops at end of file or on a read error; ferror below tells the two apart.
        for (std::size_t count; (count = std::fread(chunk.data(), 1, chunk.size(), file_)) > 0;)
            output.write(chunk.data(), static_cast<std::streamsize>(count));
        if (std::ferror(file_))
            return fail();
    }
    output.write(memory_.data(), static_cast<std::streamsize>(memory_.size()));
    return static_cast<bool>(output);
}
