#pragma once

#include "calculation/NumberTextBuffer.h"

#include <optional>
#include <string_view>

// Number texts on the C library's strtod, strtof and snprintf, in the C
// locale whatever the program's locale is: for standard libraries without a
// floating-point std::from_chars or std::to_chars. The C library converts
// exactly (glibc, musl, Emscripten's), so the texts and values are those of
// NumberTextCharconv, which documents each member.
struct NumberTextCLibrary
{
    static std::optional<double> ReadDecimal(std::string_view text);
    static std::optional<float> ReadDecimalSingle(std::string_view text);
    static char* WriteShortest(float value, NumberTextBuffer& out);
    static char* WriteShortest(double value, NumberTextBuffer& out);
    static char* WriteSevenDigits(double value, NumberTextBuffer& out);
};
