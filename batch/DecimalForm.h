#pragma once

#include <optional>
#include <string>
#include <string_view>

// A decimal text as the command line takes it (an optional sign, digits with
// at most one '.', an optional exponent 'e' or 'E' with an optional sign),
// written in the form the core's number texts read: '-' the only sign, 'e'
// the exponent mark. Nothing for any other text ("inf", "0x10", "1 ", "1e").
std::optional<std::string> DecimalForm(std::string_view text);
