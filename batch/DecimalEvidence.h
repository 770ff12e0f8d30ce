#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// How a number field of a batch file writes its fraction, if it has one.
enum class DecimalMark
{
    None,   // a whole number, or a text that tells neither way ("1,200.5")
    Point,  // "11.5"
    Comma,  // "11,5"
    // A mark before exactly three digits ("1.200", "1,200"): a decimal mark
    // or a thousands separator, by the file's decimal mark; no evidence of it.
    PointGroup,
    CommaGroup,
};

// What a batch file shows of the decimal separator of the spreadsheet that
// saved it, gathered row by row, and the separator that the numbers written
// back must have for that spreadsheet to read them as the same numbers. The
// first rule that applies decides:
// - the decimal marks of its number fields, where they agree; where they
//   differ, the point (see conflict());
// - where every number is whole, the barrier column's booleans in a
//   spreadsheet's upper case: TRUE and FALSE for the point, WAHR, VRAI and the
//   other languages' for the comma (the lower case, yes, no, 1, 0, y and n
//   tell nothing, nor do two languages at once);
// - a ';' delimiter, for the comma;
// - the user's locale.
class DecimalEvidence
{
public:
    // Where the first decimal comma stands.
    struct Place
    {
        std::size_t line;
        std::size_t position;  // of its column, from 0
        std::string field;
    };

    // Runs for every number field: most have no mark, or the points of the
    // rows before.
    void numberField(DecimalMark mark, std::string_view field, std::size_t line, std::size_t position)
    {
        if (mark == DecimalMark::Point)
            points_ = true;
        else if (mark == DecimalMark::Comma)
            comma(field, line, position);
    }
    void barrier(std::string_view field);

    // Whether a number field had a decimal point: the file's separator is
    // then the point, whatever comes after.
    bool pointsSeen() const { return points_; }

    // '.' or ','.
    char separator(char delimiter, char localeSeparator) const;

    // The first decimal comma of a file whose number fields have decimal
    // points as well, for a note: the point was chosen.
    std::optional<Place> conflict() const;

private:
    void comma(std::string_view field, std::size_t line, std::size_t position);

    bool points_ = false;
    std::optional<Place> firstComma_;
    bool pointLanguage_ = false;
    bool commaLanguage_ = false;
    std::string lastBoolean_;  // files repeat one spelling: it is looked up once
};
