#pragma once

#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

// A stream buffer that holds what is written to it until it is known to be
// wanted: up to MemoryLimit bytes in memory, anything beyond in an anonymous
// temporary file, so that memory stays bounded however much is held. The file
// goes with the spool. A write fails when the temporary file cannot take it,
// and error() then says why.
class OutputSpool : public std::streambuf
{
public:
    static constexpr std::size_t MemoryLimit = std::size_t{1} << 20;

    OutputSpool() = default;
    OutputSpool(const OutputSpool&) = delete;
    OutputSpool& operator=(const OutputSpool&) = delete;
    ~OutputSpool() override;

    // Writes everything held, in order, to output; false if the spool or the
    // output failed.
    bool copyTo(std::ostream& output);

    // The system's text for the temporary file's failure, as "No space left
    // on device"; empty while there is none.
    const std::string& error() const { return error_; }

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int_type overflow(int_type c) override;

private:
    bool spill();
    bool fail();

    std::string memory_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
    std::string error_;
};
