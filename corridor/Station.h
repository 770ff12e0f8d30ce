#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a station counts: feet, written as hundreds of feet plus feet
// ("12+34.5"), or metres, written as kilometres plus metres ("1+234.5").
enum class StationUnit
{
    Feet,
    Metres,
};

// A station cell read: its place along the road in the unit's feet or
// metres, or why it cannot be placed.
struct StationReading
{
    std::optional<double> value;
    std::string problem;  // empty where value is given
};

// Reads a station as highway plans write it: an optional minus, whole
// hundreds (thousands in metres), '+', then exactly two (three) digits of
// feet (metres) with an optional decimal part, or a plain number of feet
// (metres). The decimal part takes a point or a decimal comma, as a batch's
// number cells do; a plain number whose point or comma stands before exactly
// three digits is read by fileDecimalMark, and refused where the file's mark
// is the other one, as such a cell is. Blanks around the text do not count.
StationReading ReadStation(std::string_view text, StationUnit unit, char fileDecimalMark);

// A station on the chart's axis, for a value of whole feet or metres or a
// round part of one: "12+50", "-1+50", "1+234.5" (metres), its decimal part
// with decimalSeparator.
std::string StationText(double value, StationUnit unit, std::string_view decimalSeparator);
