#pragma once

#include <cstddef>
#include <string_view>

// What reading a text gave: its number, and whether the text was read whole.
// It was not when a decimal digit of any script is left after the number,
// when the text holds no number (an empty or blank text included), or when a blank, tab or line feed stood between two
// digits that were read (two spreadsheet cells pasted into one box, or a slip such as "6 0", which a reader would not
// take for 60 unasked; "1 200" earns the note too). A unit after the number ("12 ft") and blanks around it (" 45 ") are
// read whole.
struct NumberReading
{
    double value = 0.0;
    bool readWhole = true;
};

// The number at the start of a text, read the same way under every locale:
// blanks, tabs and line feeds anywhere are skipped; then an optional sign,
// digits with at most one '.', and an optional exponent (E or e, optional sign,
// digits). Reading stops at the first character that cannot continue the
// number; a text that does not begin with a number gives 0. Magnitudes beyond
// the double range give an infinity of the number's sign.
NumberReading ReadNumberFromText(std::string_view text);

// The number alone.
double NumberFromText(std::string_view text);

// A text of digits, a single point or comma and exactly three digits after
// it, as a thousands separator writes it ("1,200", "12.500", "-1.200";
// never "0.500"): a decimal mark or thousands, by the writer's locale.
bool GroupedLikeThousands(std::string_view text);

// Where the one decimal comma of a text stands: a comma between digits, with
// no other comma and no point anywhere ("12,5"); npos for any other text. A
// box of a decimal-comma locale and a batch file's number cell read it so.
std::size_t DecimalCommaAt(std::string_view text);

// A box's text as the user whose locale's decimal mark is decimalMark ('.'
// or ',') means it. With a decimal comma, one comma between digits and no
// point is the decimal mark ("12,5" is 12.5, read whole), and a point before
// exactly three digits ("1.200") is read as ever (1.2) but with a note, since
// the user may have meant thousands. With a decimal point, as
// ReadNumberFromText.
NumberReading ReadBoxText(std::string_view text, char decimalMark);
