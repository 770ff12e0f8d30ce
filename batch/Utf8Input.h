#pragma once

#include "batch/TextEncoding.h"

#include <array>
#include <cstddef>
#include <istream>
#include <vector>

// A stream read as UTF-8: text that begins with a UTF-16 byte order mark (in
// either byte order) is converted, its mark becoming UTF-8's; any other text
// passes as it stands, without a copy. An unpaired surrogate or a lone last
// byte of UTF-16 becomes U+FFFD, as spreadsheets show it.
class Utf8Input
{
public:
    explicit Utf8Input(std::istream& input);

    // Up to count bytes into out; fewer only at the end of the input or when
    // the stream failed (bad() then says so).
    std::size_t read(char* out, std::size_t count);

    bool bad() const { return bad_; }

    // The encoding found at the start; Utf8 until the first read.
    TextEncoding encoding() const { return encoding_; }

private:
    void start();
    std::size_t readRaw(char* out, std::size_t count);
    bool nextUnit(unsigned& unit);
    void encodeNext();

    std::istream& input_;
    bool started_ = false;
    bool bad_ = false;
    TextEncoding encoding_ = TextEncoding::Utf8;
    // The bytes read to look at the start, or a chunk of UTF-16 to convert.
    std::vector<char> raw_;
    std::size_t rawBegin_ = 0;
    std::size_t rawEnd_ = 0;
    bool rawEnded_ = false;
    // A unit read after a high surrogate that was not its low one.
    unsigned heldUnit_ = 0;
    bool holding_ = false;
    // A code point converted but not yet handed out.
    std::array<char, 4> pending_{};
    std::size_t pendingBegin_ = 0;
    std::size_t pendingEnd_ = 0;
};
