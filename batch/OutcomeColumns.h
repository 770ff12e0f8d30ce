#pragma once

#include "calculation/CalculationFindings.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The columns a batch adds to each row, in this order: those of the outcome,
// then, where the file gives a space_behind column, those of the clear space.
inline constexpr std::array<std::string_view, 8> OutputColumns = {
    "total_offset", "deflection", "figure", "message", "fits", "spare", "max_speed", "max_offset",
};
constexpr std::span<const std::string_view> OutputColumnNames(bool clearSpace)
{
    return std::span(OutputColumns).first(clearSpace ? 8 : 4);
}

// What the output window would end up showing for one row, and what the user
// must know about it.
struct OutcomeColumns
{
    std::optional<float> totalOffset;  // ft; none when never formed
    std::optional<float> deflection;   // in; none when the row was not computed
    std::string_view figure;           // the visible figure; empty for none
    std::string message;               // the notes, why the row was not computed, the messages; "; " between
};

// The columns of a row whose calculation found this (the message's numbers
// with '.' as the decimal separator). A row without a deflection (its calculation stopped, it lacks a
// pavement or the barrier type, or it has more than five lanes) says why in
// its message, worded for a batch, which goes on, and followed by endingNote
// where one is given.
OutcomeColumns ColumnsOfOutcome(const CalculationFindings& findings, std::string_view endingNote = {});
