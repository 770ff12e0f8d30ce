#pragma once

#include <array>

// Room for any text the number-text writers give: the longest, a shortest
// double such as "-2.2250738585072014e-308", needs 24 characters.
using NumberTextBuffer = std::array<char, 32>;
