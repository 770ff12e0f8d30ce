#include "calculation/NumberFromText.h"

#include "calculation/DecimalDigit.h"
#include "calculation/NumberText.h"
#include "calculation/Utf8.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace
{

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Walks the text with blanks, tabs and line feeds skipped wherever they stand.
class Cursor
{
public:
    explicit Cursor(std::string_view text)
        : text_(text)
    {
        SkipBlanks();
    }

    bool AtEnd() const { return position_ == text_.size(); }
    char Peek() const { return text_[position_]; }
    std::size_t Position() const { return position_; }
    // Just past the last character taken, before any blanks that follow it.
    std::size_t TakenEnd() const { return takenEnd_; }
    void Advance()
    {
        ++position_;
        takenEnd_ = position_;
        SkipBlanks();
    }

private:
    void SkipBlanks()
    {
        while (position_ < text_.size() && IsBlank(text_[position_])) {
            ++position_;
        }
    }

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t takenEnd_ = 0;
};

bool HoldsOnlyBlanks(std::string_view text)
{
    for (const char c : text) {
        if (!IsBlank(c))
            return false;
    }
    return true;
}

bool HoldsDecimalDigit(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCodePoint point = DecodeUtf8(text, at);
        if (IsDecimalDigit(point.value))
            return true;
        at += point.length;
    }
    return false;
}

// The positions of the first and the last digit taken into the number.
struct DigitSpan
{
    std::size_t first = 0;
    std::size_t last = 0;
    bool any = false;

    void Add(std::size_t position)
    {
        if (!any)
            first = position;
        last = position;
        any = true;
    }
};

}  // namespace

double NumberFromText(std::string_view text)
{
    return ReadNumberFromText(text).value;
}

NumberReading ReadNumberFromText(std::string_view text)
{
    Cursor cursor(text);
    DigitSpan digits;
    // The number's characters without blanks, in the form ReadDecimal reads.
    std::string number;
    bool negative = false;
    if (!cursor.AtEnd() && (cursor.Peek() == '+' || cursor.Peek() == '-')) {
        negative = cursor.Peek() == '-';
        cursor.Advance();
    }
    if (negative) {
        number += '-';
    }

    // The decimal exponent of the leading significant digit, apart from the
    // written exponent: tells an overflow from an underflow.
    long long leadingPower = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    bool seenSignificant = false;
    while (!cursor.AtEnd() && (IsDigit(cursor.Peek()) || (cursor.Peek() == '.' && !seenPoint))) {
        const char c = cursor.Peek();
        if (c == '.') {
            seenPoint = true;
        } else {
            seenDigit = true;
            digits.Add(cursor.Position());
            if (!seenSignificant && c != '0') {
                seenSignificant = true;
                leadingPower = seenPoint ? leadingPower - 1 : 0;
            } else if (seenSignificant && !seenPoint) {
                ++leadingPower;
            } else if (!seenSignificant && seenPoint) {
                --leadingPower;
            }
        }
        number += c;
        cursor.Advance();
    }
    if (!seenDigit) {
        return {0.0, HoldsOnlyBlanks(text)};
    }
    std::size_t takenEnd = cursor.TakenEnd();

    long long exponent = 0;
    if (!cursor.AtEnd() && (cursor.Peek() == 'E' || cursor.Peek() == 'e')) {
        Cursor afterMark = cursor;
        afterMark.Advance();
        bool negativeExponent = false;
        if (!afterMark.AtEnd() && (afterMark.Peek() == '+' || afterMark.Peek() == '-')) {
            negativeExponent = afterMark.Peek() == '-';
            afterMark.Advance();
        }
        if (!afterMark.AtEnd() && IsDigit(afterMark.Peek())) {
            number += negativeExponent ? "e-" : "e";
            // Saturates far beyond any double's exponent, so that long digit
            // strings cannot overflow the count.
            constexpr long long limit = 1'000'000'000;
            while (!afterMark.AtEnd() && IsDigit(afterMark.Peek())) {
                digits.Add(afterMark.Position());
                number += afterMark.Peek();
                if (exponent < limit) {
                    exponent = exponent * 10 + (afterMark.Peek() - '0');
                }
                afterMark.Advance();
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
            takenEnd = afterMark.TakenEnd();
        }
    }

    // Two cells pasted into one box come apart at a tab or a line break.
    const std::string_view betweenDigits = text.substr(digits.first, digits.last - digits.first);
    const bool readWhole =
        !HoldsDecimalDigit(text.substr(takenEnd)) && betweenDigits.find_first_of("\t\n") == std::string_view::npos;

    const std::optional<double> value = NumberText::ReadDecimal(number);
    if (!value) {
        const double magnitude = leadingPower + exponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return {negative ? -magnitude : magnitude, readWhole};
    }
    return {*value, readWhole};
}
