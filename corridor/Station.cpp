#include "corridor/Station.h"

#include "batch/Spelling.h"
#include "calculation/NumberFromText.h"
#include "calculation/ResultText.h"
#include "corridor/CellNumber.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

// Digits with at most one decimal mark, a point or a comma, between digits:
// all a station's numbers may hold, so that "12 ft" or "12+00 a" is no
// station rather than a number read as far as it goes.
bool DecimalDigits(std::string_view text)
{
    const std::size_t mark = text.find_first_of(".,");
    if (mark == std::string_view::npos)
        return AllDigits(text);
    return AllDigits(text.substr(0, mark)) && AllDigits(text.substr(mark + 1));
}

std::string NotAStation(std::string_view text, StationUnit unit)
{
    return '"' + std::string(text) + "\" is not a station (expected " +
           (unit == StationUnit::Feet ? "12+34.5 or a number of feet" : "1+234.5 or a number of metres") + ")";
}

}  // namespace

StationReading ReadStation(std::string_view text, StationUnit unit, char fileDecimalMark)
{
    text = WithoutSurroundingBlanks(text);
    if (text.empty())
        return {std::nullopt, "no station"};
    const bool negative = text.front() == '-';
    const std::string_view unsignedText = text.substr(negative ? 1 : 0);
    const std::size_t plus = unsignedText.find('+');
    double value = 0;
    if (plus == std::string_view::npos) {
        if (!DecimalDigits(unsignedText))
            return {std::nullopt, NotAStation(text, unit)};
        if (GroupedLikeThousands(unsignedText)) {
            const char mark = unsignedText.find(',') != std::string_view::npos ? ',' : '.';
            if (mark != fileDecimalMark) {
                return {std::nullopt, '"' + std::string(text) + "\" is not a station: its " +
                                          (mark == ',' ? "comma" : "point") +
                                          " may mark thousands, as the file's decimal mark is the other one"};
            }
        }
        value = CellNumber(unsignedText);
    } else {
        // Station notation: the part after '+' is less than a whole part,
        // written with all its digits.
        const std::size_t digits = unit == StationUnit::Feet ? 2 : 3;
        const std::string_view whole = unsignedText.substr(0, plus);
        const std::string_view part = unsignedText.substr(plus + 1);
        const bool partShaped = part.size() >= digits && AllDigits(part.substr(0, digits)) &&
                                (part.size() == digits ||
                                 ((part[digits] == '.' || part[digits] == ',') && AllDigits(part.substr(digits + 1))));
        if (!AllDigits(whole) || !partShaped)
            return {std::nullopt, NotAStation(text, unit)};
        value = NumberFromText(whole) * (unit == StationUnit::Feet ? 100 : 1000) + CellNumber(part);
    }
    return {negative ? -value : value, {}};
}

std::string StationText(double value, StationUnit unit, std::string_view decimalSeparator)
{
    const double per = unit == StationUnit::Feet ? 100 : 1000;
    const std::size_t digits = unit == StationUnit::Feet ? 2 : 3;
    // Rounded to a millionth first, so that a tick a rounding error below a
    // whole station is written as that station.
    const double magnitude = std::round(std::abs(value) * 1e6) / 1e6;
    const double whole = std::floor(magnitude / per);
    std::string part = SevenDigitText(magnitude - whole * per, decimalSeparator);
    const std::size_t integerDigits = std::min(part.find(decimalSeparator), part.size());
    if (integerDigits < digits)
        part.insert(0, digits - integerDigits, '0');
    return (value < 0 && magnitude != 0 ? "-" : "") + SevenDigitText(whole, ".") + "+" + part;
}
