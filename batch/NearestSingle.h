#pragma once

#include <optional>
#include <string_view>

// The single-precision value nearest to a decimal text (optional sign, digits,
// at most one '.', optional exponent), rounded once: reading into a double
// first would round twice and can land one bit off. Past the float range the
// nearest value is an infinity (above) or a zero (below), however far beyond.
// Empty for any other text.
std::optional<float> NearestSingle(std::string_view text);
