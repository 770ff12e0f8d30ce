#pragma once

#include "calculation/ClearSpace.h"

#include <optional>
#include <string>
#include <string_view>

// The clear space's columns of a row with a deflection and a space_behind:
// fits, spare (inches, negative when short), max_speed and max_offset. A scan
// that fits nowhere leaves its column empty; one that fits to its end gives
// the end, which the note then says is "or more", as it says where the answer
// lies beyond the tables.
struct ClearSpaceColumns
{
    std::string_view fits;  // "yes" or "no"
    double spare = 0;
    std::optional<double> maxSpeed;
    std::optional<double> maxOffset;
    std::string note;  // for the message column, its numbers with '.' as the point; "; " between its parts
};

ClearSpaceColumns ColumnsOfClearSpace(const ClearSpaceFindings& findings);
