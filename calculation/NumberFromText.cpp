#include "calculation/NumberFromText.h"

#include "calculation/DecimalDigit.h"
#include "calculation/NumberText.h"
#include "calculation/Utf8.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace
{

// Digits that make an integer below 2^53, and the powers of ten a double
// holds exactly.
constexpr int MaxExactDigits = 15;
constexpr std::array<double, 23> ExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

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

bool HoldsDecimalDigit(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        // ASCII, as after most numbers ("12 ft"), needs no decoding.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            if (IsDigit(text[at]))
                return true;
            ++at;
            continue;
        }
        const DecodedCodePoint point = DecodeUtf8(text, at);
        if (IsDecimalDigit(point.value))
            return true;
        at += point.length;
    }
    return false;
}

bool HoldsBlank(std::string_view text)
{
    for (const char c : text) {
        if (IsBlank(c))
            return true;
    }
    return false;
}

// The text of a number read up to end, in the form ReadDecimal reads: without
// blanks, a '+' or an exponent mark other than 'e'.
std::string DecimalForm(std::string_view text, std::size_t end)
{
    std::string number;
    for (const char c : text.substr(0, end)) {
        if (c == 'E' || c == 'e')
            number += 'e';
        else if (!IsBlank(c) && c != '+')
            number += c;
    }
    return number;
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

// A number typed plainly ("12", "11.5"): digits and at most one point,
// nothing else, few enough digits to be exact. Read in one tight pass, since
// most texts are such; nothing for any other text.
std::optional<NumberReading> ReadPlainDecimal(std::string_view text)
{
    if (text.empty() || text.size() > MaxExactDigits)
        return std::nullopt;
    std::uint64_t significand = 0;
    int fractionDigits = -1;  // -1 until the point
    bool digit = false;
    for (const char c : text) {
        if (IsDigit(c)) {
            significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
            digit = true;
            fractionDigits += fractionDigits >= 0 ? 1 : 0;
        } else if (c == '.' && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            return std::nullopt;
        }
    }
    if (!digit)
        return std::nullopt;
    const auto value = static_cast<double>(significand);
    if (fractionDigits <= 0)
        return NumberReading{value, true};
    return NumberReading{value / ExactPowersOfTen[static_cast<std::size_t>(fractionDigits)], true};
}

}  // namespace

double NumberFromText(std::string_view text)
{
    return ReadNumberFromText(text).value;
}

NumberReading ReadNumberFromText(std::string_view text)
{
    if (const std::optional<NumberReading> plain = ReadPlainDecimal(text))
        return *plain;
    Cursor cursor(text);
    DigitSpan digits;
    bool negative = false;
    if (!cursor.AtEnd() && (cursor.Peek() == '+' || cursor.Peek() == '-')) {
        negative = cursor.Peek() == '-';
        cursor.Advance();
    }

    // The decimal exponent of the leading significant digit, apart from the
    // written exponent: tells an overflow from an underflow.
    long long leadingPower = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    bool seenSignificant = false;
    // The digits as an integer and where the point stands, for the short
    // texts that need no general reading.
    std::uint64_t significand = 0;
    int significantDigits = 0;
    int fractionDigits = 0;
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
            if (seenSignificant && ++significantDigits <= MaxExactDigits)
                significand = significand * 10 + static_cast<std::uint64_t>(c - '0');
            fractionDigits += seenPoint ? 1 : 0;
        }
        cursor.Advance();
    }
    // An empty box is read as 0 too, but not unsaid: the user may have
    // meant to fill it in.
    if (!seenDigit)
        return {0.0, false};
    std::size_t takenEnd = cursor.TakenEnd();

    long long exponent = 0;
    bool exponentWritten = false;
    if (!cursor.AtEnd() && (cursor.Peek() == 'E' || cursor.Peek() == 'e')) {
        Cursor afterMark = cursor;
        afterMark.Advance();
        bool negativeExponent = false;
        if (!afterMark.AtEnd() && (afterMark.Peek() == '+' || afterMark.Peek() == '-')) {
            negativeExponent = afterMark.Peek() == '-';
            afterMark.Advance();
        }
        if (!afterMark.AtEnd() && IsDigit(afterMark.Peek())) {
            exponentWritten = true;
            // Saturates far beyond any double's exponent, so that long digit
            // strings cannot overflow the count.
            constexpr long long limit = 1'000'000'000;
            while (!afterMark.AtEnd() && IsDigit(afterMark.Peek())) {
                digits.Add(afterMark.Position());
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

    // Two cells pasted into one box come apart at a tab or a line break, and
    // a blank between digits may as well be a slip: the value is read through
    // them all, but not without a word.
    const std::string_view betweenDigits = text.substr(digits.first, digits.last - digits.first);
    const bool readWhole = !HoldsDecimalDigit(text.substr(takenEnd)) && !HoldsBlank(betweenDigits);

    // Up to 15 digits and 22 decimals, the digits and the power of ten are
    // both exact doubles, and their quotient, rounded once, is the nearest
    // double to the text: what the general reading gives, at a fraction of
    // its cost.
    if (!exponentWritten && significantDigits <= MaxExactDigits &&
        fractionDigits < static_cast<int>(ExactPowersOfTen.size())) {
        // A whole number, as most are typed, needs no division.
        const double magnitude = fractionDigits == 0 ? static_cast<double>(significand)
                                                     : static_cast<double>(significand) /
                                                           ExactPowersOfTen[static_cast<std::size_t>(fractionDigits)];
        return {negative ? -magnitude : magnitude, readWhole};
    }
    const std::optional<double> value = NumberText::ReadDecimal(DecimalForm(text, takenEnd));
    if (!value) {
        const double magnitude = leadingPower + exponent >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return {negative ? -magnitude : magnitude, readWhole};
    }
    return {*value, readWhole};
}

bool GroupedLikeThousands(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(" \t\n") + 1 - first);
    const std::size_t sign = text[0] == '-' || text[0] == '+' ? 1 : 0;
    const std::size_t mark = text.find_first_of(".,", sign);
    if (mark == std::string_view::npos || mark != text.find_last_of(".,") || text.size() != mark + 4)
        return false;
    const std::string_view whole = text.substr(sign, mark - sign);
    // A thousands group follows one to three digits, never a leading zero.
    if (whole.empty() || whole.size() > 3 || whole[0] == '0')
        return false;
    const auto digits = [](std::string_view part) {
        for (const char c : part) {
            if (!IsDigit(c))
                return false;
        }
        return true;
    };
    return digits(whole) && digits(text.substr(mark + 1));
}

std::size_t DecimalCommaAt(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos ||
        text.find('.') != std::string_view::npos || comma == 0 || comma + 1 == text.size() ||
        !IsDigit(text[comma - 1]) || !IsDigit(text[comma + 1]))
        return std::string_view::npos;
    return comma;
}

NumberReading ReadBoxText(std::string_view text, char decimalMark)
{
    if (decimalMark != ',')
        return ReadNumberFromText(text);
    if (text.find(',') != std::string_view::npos) {
        const std::size_t comma = DecimalCommaAt(text);
        if (comma == std::string_view::npos)
            return ReadNumberFromText(text);
        std::string pointed(text);
        pointed[comma] = '.';
        return ReadNumberFromText(pointed);
    }
    NumberReading reading = ReadNumberFromText(text);
    if (GroupedLikeThousands(text))
        reading.readWhole = false;
    return reading;
}
