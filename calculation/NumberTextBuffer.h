#pragma once

#include <array>

// Room for any text the number-text writers give: the longest, a shortest
// float such as "-1.1754942e-38", needs 15 characters.
using NumberTextBuffer = std::array<char, 32>;
