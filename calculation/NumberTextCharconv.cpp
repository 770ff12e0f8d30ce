/*
 * Reads and writes decimal number texts with the standard library's floating-point from_chars and
 * to_chars. One template reads both double and float, so each rounds once at its own precision.
 * The writers fill the caller's NumberTextBuffer and return the end of the text, which is not
 * terminated.
 */
#include "calculation/NumberTextCharconv.h"

#include <charconv>
#include <system_error>

namespace
{

template <typename Real>
std::optional<Real> Read(std::string_view text)
{
    Real value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports a value beyond the type's range as result_out_of_range, which is the one
    // error turned into none.
    if (result.ec == std::errc::result_out_of_range)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> NumberTextCharconv::ReadDecimal(std::string_view text)
{
    return Read<double>(text);
}

std::optional<float> NumberTextCharconv::ReadDecimalSingle(std::string_view text)
{
    return Read<float>(text);
}

char* NumberTextCharconv::WriteShortest(float value, NumberTextBuffer& out)
{
    return std::to_chars(out.data(), out.data() + out.size(), value).ptr;
}

char* NumberTextCharconv::WriteShortest(double value, NumberTextBuffer& out)
{
    return std::to_chars(out.data(), out.data() + out.size(), value).ptr;
}

char* NumberTextCharconv::WriteSevenDigits(double value, NumberTextBuffer& out)
{
    // Precision 7 in the general format rounds to seven significant digits and drops trailing
    // zeros, as %.7g does.
    return std::to_chars(out.data(), out.data() + out.size(), value, std::chars_format::general, 7).ptr;
}
