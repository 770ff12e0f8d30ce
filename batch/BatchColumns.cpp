/*
 * Turns a batch file's header row into the position of each input column and a label for every
 * column, which later errors use to name the column. FromHeader does it in three passes: it
 * matches each header name against the inputs' names and window captions, then refuses any name
 * the batch writes as output, then requires the first eight inputs. Only FromHeader builds a
 * BatchColumns; the other members only read what it found.
 */
#include "batch/BatchColumns.h"

#include "batch/OutcomeColumns.h"
#include "batch/Spelling.h"
#include "calculation/CalculationInputs.h"
#include "calculation/EscapedText.h"

#include <limits>

namespace
{

// In the order of the Input enum, which position and has index by; the first RequiredCount entries
// are the required columns.
constexpr std::array<std::string_view, BatchColumns::InputCount> InputNames = {
    "site", "lanes", "width", "offset", "speed", "config", "pavement", "barrier", "project", "space_behind",
};
// The input window's captions of the same inputs, taken as their names too,
// so that a sheet headed as the window is needs no renaming; none for the site.
constexpr std::array<std::string_view, BatchColumns::InputCount> InputCaptions = {
    "",
    InputBoxLabel(InputBox::LaneCount),
    InputBoxLabel(InputBox::LaneWidth),
    InputBoxLabel(InputBox::BarrierOffset),
    InputBoxLabel(InputBox::DesignSpeed),
    "Typical Highway Configurations",
    "Type of Pavement",
    "Type of PCB",
    "Project No:",
    "",
};
constexpr std::size_t RequiredCount = 8;
// Marks an input the header lacks; no real column index reaches it.
constexpr std::size_t Absent = std::numeric_limits<std::size_t>::max();

std::string Quoted(std::string_view name)
{
    return '"' + EscapeControlCharacters(name) + '"';
}

// Lists the required names for the error, e.g. "site, lanes, … pavement and barrier": the first
// gets no separator, the last " and ".
std::string RequiredNames()
{
    std::string text;
    for (std::size_t k = 0; k < RequiredCount; ++k)
        text.append(k == 0 ? "" : k + 1 == RequiredCount ? " and " : ", ").append(InputNames[k]);
    return text;
}

}  // namespace

Result<BatchColumns, BatchCsvError> BatchColumns::FromHeader(const std::vector<std::string_view>& names,
                                                             std::size_t line)
{
    BatchColumns columns;
    // Filled first, so that a second match for an input can be told from the first.
    columns.positions_.fill(Absent);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = WithoutSurroundingBlanks(names[i]);
        // A blank header cell is labelled by its number from 1, e.g. the third column as "3".
        columns.labels_.push_back(name.empty() ? std::to_string(i + 1) : Quoted(name));
        for (std::size_t k = 0; k < InputCount; ++k) {
            // Empty captions are skipped, so a blank header cell matches no input.
            if (!EqualIgnoringCase(name, InputNames[k]) &&
                (InputCaptions[k].empty() || !EqualIgnoringCase(name, InputCaptions[k])))
                continue;
            if (columns.positions_[k] != Absent) {
                return Failure{BatchCsvError{line, columns.label(i),
                                             "a second " + Quoted(InputNames[k]) + " column (the first is column " +
                                                 std::to_string(columns.positions_[k] + 1) + ")"}};
            }
            columns.positions_[k] = i;
        }
    }
    // The batch's own columns, checked once it is known whether it writes
    // those of the clear space.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = WithoutSurroundingBlanks(names[i]);
        // Needs the completed first pass: the clear space's output names count only where
        // space_behind was found.
        for (const std::string_view output : OutputColumnNames(columns.has(Input::SpaceBehind))) {
            if (EqualIgnoringCase(name, output))
                return Failure{BatchCsvError{line, columns.label(i),
                                             Quoted(output) + " is a column the batch writes; "
                                                              "remove it from the input"}};
        }
    }
    // Runs last, so a duplicate or output-name clash is reported before a missing column.
    for (std::size_t k = 0; k < RequiredCount; ++k) {
        if (columns.positions_[k] == Absent) {
            return Failure{BatchCsvError{line, Quoted(InputNames[k]),
                                         "no such column; the header must name " + RequiredNames() + ", in any order"}};
        }
    }
    return columns;
}

std::string BatchColumns::label(std::size_t position) const
{
    // Fields beyond the header, in a row with too many, are named by their number from 1.
    return position < labels_.size() ? labels_[position] : std::to_string(position + 1);
}

bool BatchColumns::has(Input column) const
{
    return position(column) != Absent;
}
