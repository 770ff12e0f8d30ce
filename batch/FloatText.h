#pragma once

#include "calculation/NumberTextBuffer.h"

#include <string>

// The shortest decimal text ('.' as the point) that reads back to exactly the
// same single-precision value, written into out; its end.
char* WriteFloatText(float value, NumberTextBuffer& out);

// The same text as a string.
std::string FloatText(float value);
