#pragma once

#include "model/PavementTable.h"

#include "calculation/Result.h"
#include <cstddef>
#include <string>
#include <string_view>

struct ModelLinesError
{
    std::size_t line;
    std::string message;
};

// Evaluates MaxDeflection for each line "D Vd" (or "D,Vd") of the input, each
// number read straight to the nearest single-precision value, and gives one
// output line per input line: the shortest text of the result, or "overflow".
// Any malformed line refuses the whole input.
Result<std::string, ModelLinesError> ModelLines(std::string_view input, const PavementTable& table);
