#pragma once

#include <optional>
#include <string_view>

// The single-precision value nearest to a decimal text (optional sign, digits,
// at most one '.', optional exponent), rounded once: reading into a double
// first would round twice and can land one bit off. Past the float range the
// nearest value is an infinity (above) or a zero (below). Empty for any other
// text, and for magnitudes beyond even the long double range.
std::optional<float> NearestSingle(std::string_view text);
