#pragma once

#include <array>
#include <streambuf>
#include <string>

// A stream buffer that reads a file, or standard input, through its file
// descriptor and keeps the system's reason for a failure (the file cannot be
// opened, a read fails: "Is a directory"), which the standard streams lose,
// or pass off as the end of the input.
class DescriptorInput : public std::streambuf
{
public:
    // Standard input.
    DescriptorInput() = default;
    // The file at path, opened for reading.
    explicit DescriptorInput(const std::string& path);
    DescriptorInput(const DescriptorInput&) = delete;
    DescriptorInput& operator=(const DescriptorInput&) = delete;
    ~DescriptorInput() override;

    // The system's text for the failure, as "No such file or directory";
    // empty while there is none.
    const std::string& error() const { return error_; }

protected:
    int_type underflow() override;

private:
    int descriptor_ = 0;
    bool owned_ = false;
    std::string error_;
    std::array<char, 64 * 1024> buffer_{};
};
