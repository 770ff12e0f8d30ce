#include "batch/BatchNumber.h"

#include "batch/FloatText.h"
#include "calculation/ClearSpace.h"
#include "calculation/ResultText.h"

#include <algorithm>
#include <string_view>

std::string BatchNumberText(const BatchNumber& number, char point)
{
    const std::string_view separator(&point, 1);
    switch (number.form) {
    case BatchNumber::Form::Shortest:
        break;
    case BatchNumber::Form::Result:
        return ResultText(static_cast<float>(number.value), separator);
    case BatchNumber::Form::Margin:
        return MarginText(number.value, separator);
    case BatchNumber::Form::SevenDigits:
        return SevenDigitText(number.value, separator);
    }
    std::string text = FloatText(static_cast<float>(number.value));
    std::replace(text.begin(), text.end(), '.', point);
    return text;
}
