#pragma once

#include <array>
#include <cstdio>
#include <streambuf>
#include <string>

// An anonymous temporary file written through as a stream buffer, then read
// back from its start: what a study writes once and reads once, held on disk
// rather than in memory. The file goes with the object. A failed write or
// read shows as the stream's failure, and error() then says why.
class ScratchFile : public std::streambuf
{
public:
    ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() override;

    // Ends the writing: what is read from here on starts at the file's start.
    bool rewind();

    // The system's text for the failure, as "No space left on device"; empty
    // while there is none.
    const std::string& error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int_type underflow() override;
    int sync() override;

private:
    bool fail();

    std::FILE* file_ = nullptr;
    std::array<char, 64 * 1024> chunk_{};
    std::string error_;
};
