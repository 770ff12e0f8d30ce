#pragma once

#include <string>
#include <string_view>

// Why a batch does not compute a row from one of its number cells: the cell
// is empty, is not read whole as the window reads a box, or could be read two
// ways in its file (a mark before three digits, where the file's decimal mark
// is the other one: "1,200" among points, "1.200" among commas).
enum class CellFault
{
    NotReadWhole,
    Ambiguous,
};

// The reason for a row's message, quoting the cell as typed: "column "offset"
// is empty", ""$60" in column "speed" does not begin with a number".
// column is the column's label as errors name it (quoted); valueRead what the
// window's rule read; fileMark the file's decimal separator.
std::string CellRefusalText(std::string_view column, std::string_view cell, CellFault fault, double valueRead,
                            char fileMark);
