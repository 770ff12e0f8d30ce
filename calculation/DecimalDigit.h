#pragma once

// Whether a code point is a decimal digit of any script (Unicode general
// category Nd, Unicode 15.0): the digits a user may type or paste in place of
// 0 to 9, which the number reading does not take but must not pass over in
// silence.
bool IsDecimalDigit(char32_t codePoint);
