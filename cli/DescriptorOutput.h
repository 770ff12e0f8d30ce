#pragma once

#include <array>
#include <streambuf>
#include <string>

// A stream buffer that writes to standard output through its file descriptor
// and keeps the system's reason for a write that failed ("No space left on
// device", "Broken pipe"), which the standard streams lose. Writes after a
// failure fail too.
class DescriptorOutput : public std::streambuf
{
public:
    DescriptorOutput();
    DescriptorOutput(const DescriptorOutput&) = delete;
    DescriptorOutput& operator=(const DescriptorOutput&) = delete;

    // The system's text for the failure; empty while there is none.
    const std::string& error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool write(const char* bytes, std::size_t count);

    std::string error_;
    std::array<char, 64 * 1024> buffer_{};
};
