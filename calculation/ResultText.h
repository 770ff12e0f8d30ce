#pragma once

#include "calculation/NumberTextBuffer.h"

#include <string>
#include <string_view>

// The deflection as the output window and the report show it: seven
// significant digits, no trailing zeros, no trailing separator, a leading minus
// for negative values, the given decimal separator.
//
// The value is rounded once, exactly, to seven significant digits (ties to
// even). Zero of either sign is "0". Rounded magnitudes from 0.0001 up to but
// not including 10 million are written in plain form ("28.02", "0.3333333",
// "-12.5"); the others in exponent form, a mantissa without trailing zeros,
// 'E', the exponent's sign and at least two digits ("1.234568E+07", "1E-05").
// Infinities and NaN, which no calculation yields, come out as "inf", "-inf"
// and "nan".
std::string ResultText(float value, std::string_view decimalSeparator);

// The same text with '.' as the point, written into out; its end.
char* WriteResultText(float value, NumberTextBuffer& out);

// Any double in the same form, for values that have not been rounded to
// single precision (such as a number as it was read from a text).
std::string SevenDigitText(double value, std::string_view decimalSeparator);
