#pragma once

#include <string>
#include <string_view>

// The deflection as the output window and the report show it: seven
// significant digits, no trailing zeros, no trailing separator, a leading minus
// for negative values, the given decimal separator.
std::string ResultText(float value, std::string_view decimalSeparator);
