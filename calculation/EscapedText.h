#pragma once

#include <string>
#include <string_view>

// A text with its control characters written as escapes, so that a message
// quoting what a user typed or a file held never carries a raw control
// character: tab, line feed and carriage return as \t, \n and \r, other C0
// controls and DEL as \xNN, C1 controls as \u00NN, a backslash as \\. All
// else, malformed UTF-8 included, is kept as it is.
std::string EscapeControlCharacters(std::string_view text);
