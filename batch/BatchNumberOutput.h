#pragma once

#include <array>
#include <cstddef>
#include <streambuf>

// A stream buffer that takes what a CsvWriter holding numbers wrote and hands
// it on to target with every number written out, now that the file's decimal
// separator is known: with point as its separator, and quoted where that is
// the delimiter, so that a spreadsheet reads it as one number.
class BatchNumberOutput : public std::streambuf
{
public:
    BatchNumberOutput(std::streambuf& target, char delimiter, char point);
    BatchNumberOutput(const BatchNumberOutput&) = delete;
    BatchNumberOutput& operator=(const BatchNumberOutput&) = delete;

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int_type overflow(int_type c) override;

private:
    bool markComplete() const;
    void writeMark();
    void put(const char* text, std::size_t count);

    std::streambuf& target_;
    char delimiter_;
    char point_;
    // A mark begun in one write may end in the next.
    std::array<char, 10> mark_{};
    std::size_t held_ = 0;
    bool failed_ = false;
};
