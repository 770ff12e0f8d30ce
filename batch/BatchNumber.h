#pragma once

#include "calculation/NumberTextBuffer.h"

#include <string>
#include <string_view>

// A number of a batch's output columns, held as its value until the file's
// decimal separator is known, which is only once every row has been read,
// with the form its column writes it in.
struct BatchNumber
{
    enum class Form : unsigned char
    {
        Shortest = 1,  // total_offset: the shortest text that reads back to the same float
        Result,        // deflection: the result text
        Margin,        // spare: seven significant digits, never in exponent form
        SevenDigits,   // max_speed, max_offset
    };

    Form form = Form::Shortest;
    double value = 0;
};

// The number's text with '.' as its point: written into buffer for the
// numbers every row has, into text for those of the clear space (a margin is
// as long as the space typed). Valid while both are.
std::string_view BatchNumberText(const BatchNumber& number, NumberTextBuffer& buffer, std::string& text);
