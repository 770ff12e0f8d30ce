#pragma once

#include <string_view>

// The number at the start of a text, read the same way under every locale:
// blanks, tabs and line feeds anywhere are skipped; then an optional sign,
// digits with at most one '.', and an optional exponent (E or e, optional sign,
// digits). Reading stops at the first character that cannot continue the
// number; a text that does not begin with a number gives 0. Magnitudes beyond
// the double range give an infinity of the number's sign.
double NumberFromText(std::string_view text);
