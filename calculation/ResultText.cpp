#include "calculation/ResultText.h"

#include "calculation/NumberText.h"

std::string ResultText(float value, std::string_view decimalSeparator)
{
    return SevenDigitText(value, decimalSeparator);
}

std::string SevenDigitText(double exact, std::string_view decimalSeparator)
{
    // Zero of either sign reads "0".
    if (exact == 0)
        return "0";
    // The general form rounds once, exactly, and takes the exponent form
    // outside 1E-04 to 1E+07, without trailing zeros, as the result text does.
    NumberTextBuffer buffer;
    const char* end = NumberText::WriteSevenDigits(exact, buffer);
    std::string text;
    text.reserve(static_cast<std::size_t>(end - buffer.data()) + decimalSeparator.size());
    for (const char* c = buffer.data(); c != end; ++c) {
        if (*c == '.')
            text += decimalSeparator;
        else if (*c == 'e')
            text += 'E';
        else
            text += *c;
    }
    return text;
}
