#pragma once

#include "corridor/CorridorOptions.h"

#include <array>
#include <cstddef>
#include <streambuf>

// A stream buffer that reads through another and tells progress how many
// bytes it has handed on, a chunk at a time.
class ProgressInput : public std::streambuf
{
public:
    ProgressInput(std::streambuf& source, const CorridorProgressCallback& progress);

    // Tells progress the bytes read in all, once the reading has ended.
    void finish();

protected:
    int_type underflow() override;

private:
    std::streambuf& source_;
    const CorridorProgressCallback& progress_;
    std::array<char, CorridorProgressStep> chunk_{};
    std::size_t read_ = 0;
};
