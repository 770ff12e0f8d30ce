#pragma once

#include <string_view>

// A number as the batch writes it, or as a number cell holds it read whole:
// with a decimal point or a decimal comma (see DecimalCommaAt).
double CellNumber(std::string_view cell);
