#pragma once

#include "calculation/NumberTextBuffer.h"

#include <optional>
#include <string_view>

// Number texts on the standard library's floating-point std::from_chars and
// std::to_chars, where it has them. NumberTextCLibrary gives the same texts
// and values on the C library; NumberText picks one.
struct NumberTextCharconv
{
    // The double nearest a decimal text in from_chars' form (an optional
    // '-', digits with at most one '.', an optional exponent 'e' with an
    // optional '-'); none when the value lies beyond the double range, so that
    // it would round to an infinity or to zero.
    static std::optional<double> ReadDecimal(std::string_view text);
    // The float nearest the same text, rounded once (not through a double,
    // which would round twice); none beyond the float range.
    static std::optional<float> ReadDecimalSingle(std::string_view text);
    // The shortest text that reads back to the same float: fixed or exponent
    // form, whichever is shorter, the fixed form on a tie ("0.001", "1e+05").
    static char* WriteShortest(float value, NumberTextBuffer& out);
    // The same for a double.
    static char* WriteShortest(double value, NumberTextBuffer& out);
    // Seven significant digits as printf's "%.7g" in the C locale writes them.
    static char* WriteSevenDigits(double value, NumberTextBuffer& out);
};
