#pragma once

#include "model/PavementTable.h"

#include "calculation/Result.h"
#include <cstddef>
#include <string>
#include <string_view>

struct DeflectionGridError
{
    std::string message;
};

// Larger grids are refused: they are mistakes, not tables anyone reads.
inline constexpr std::size_t MaxGridCells = 1'000'000;

// The deflection table as CSV: a header row "offset" followed by the speeds,
// then one row per offset, '.' as the decimal point, "overflow" where the
// model overflows. offsets and speeds are "FROM:TO:STEP", both ends included.
Result<std::string, DeflectionGridError> DeflectionGrid(std::string_view offsets, std::string_view speeds,
                                                        const PavementTable& table);
