#pragma once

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
