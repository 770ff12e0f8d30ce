#pragma once

#include <string>

// The shortest decimal text ('.' as the point) that reads back to exactly the
// same single-precision value.
std::string FloatText(float value);
