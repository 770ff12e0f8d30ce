#pragma once

#include "batch/BatchDialect.h"

#include <ostream>
#include <streambuf>
#include <vector>

// A stream buffer that takes the batch's output in UTF-8 and hands it on to
// target encoded as the file was, with its byte order mark.
class DialectOutput : public std::streambuf
{
public:
    DialectOutput(std::ostream& target, const BatchDialect& dialect);
    DialectOutput(const DialectOutput&) = delete;
    DialectOutput& operator=(const DialectOutput&) = delete;

    // Hands on what is held; false if target failed.
    bool finish();

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int_type overflow(int_type c) override;

private:
    void encode(const char* text, std::size_t count);
    void encodePoint(unsigned point);
    void emit(const char* bytes, std::size_t count);

    std::ostream& target_;
    BatchDialect dialect_;
    // A UTF-8 sequence begun: the bits so far and the bytes still to come.
    unsigned point_ = 0;
    int needed_ = 0;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};
