#pragma once

#include "batch/BatchDialect.h"

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

// A stream buffer that takes the batch's output as BatchCsv writes it and
// hands it on to target in the file's dialect: the numbers written with a
// provisional decimal separator get the one decided, and the text is encoded
// as the file was, with its byte order mark.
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
    void mend(const char* text, std::size_t count);
    void writeNumber();
    void encode(const char* text, std::size_t count);
    void encodePoint(unsigned point);
    void emit(const char* bytes, std::size_t count);

    std::ostream& target_;
    BatchDialect dialect_;
    // Where the mending stands: the field of the record, inside quotes or
    // not, and the number field read so far.
    std::size_t field_ = 0;
    bool quoted_ = false;
    std::string number_;
    // A UTF-8 sequence begun: the bits so far and the bytes still to come.
    unsigned point_ = 0;
    int needed_ = 0;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
};
