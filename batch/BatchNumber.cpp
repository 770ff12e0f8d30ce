/*
 * Turns a held batch number into text with '.' as its point, in the form its column writes.
 */
#include "batch/BatchNumber.h"

#include "batch/FloatText.h"
#include "calculation/ClearSpace.h"
#include "calculation/ResultText.h"

std::string_view BatchNumberText(const BatchNumber& number, NumberTextBuffer& buffer, std::string& text)
{
    const char* end = nullptr;
    switch (number.form) {
    case BatchNumber::Form::Shortest:
        end = WriteFloatText(static_cast<float>(number.value), buffer);
        break;
    case BatchNumber::Form::Result:
        end = WriteResultText(static_cast<float>(number.value), buffer);
        break;
    // Margin and seven-digit texts have no fixed length, so they go into the caller's string, not
    // the fixed buffer.
    case BatchNumber::Form::Margin:
        text = MarginText(number.value, ".");
        return text;
    case BatchNumber::Form::SevenDigits:
        text = SevenDigitText(number.value, ".");
        return text;
    }
    // The view runs from the buffer's start to where the float writer stopped.
    return {buffer.data(), static_cast<std::size_t>(end - buffer.data())};
}
