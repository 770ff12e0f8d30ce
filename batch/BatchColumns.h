#pragma once

#include "batch/BatchCsvError.h"

#include "calculation/Result.h"
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Where the columns of a batch file stand, found by the names of its header
// row in any order, whatever their case and surrounding blanks. Columns of
// other names are no input of the batch: the rows carry them through.
class BatchColumns
{
public:
    // The columns the batch reads. The project and space_behind columns are
    // optional; the rows carry them through like any other, and each may
    // appear once only.
    enum class Input
    {
        Site,
        Lanes,
        Width,
        Offset,
        Speed,
        Config,
        Pavement,
        Barrier,
        Project,
        SpaceBehind,
    };
    static constexpr std::size_t InputCount = 10;

    // The columns that a header row read on the given line names, or why it
    // cannot serve: a required column missing, a column named twice, or a
    // column of the batch's output (those of the clear space count only
    // where the file has space_behind).
    static Result<BatchColumns, BatchCsvError> FromHeader(const std::vector<std::string_view>& names, std::size_t line);

    // The number of fields every row must have.
    std::size_t count() const { return labels_.size(); }

    // Where a column stands in each row; a required one always does.
    std::size_t position(Input column) const { return positions_[static_cast<std::size_t>(column)]; }
    // Whether the file has the column: only the optional ones may lack.
    bool has(Input column) const;

    // How an error names the column at a position (from 0), in the form of
    // BatchCsvError::column.
    std::string label(std::size_t position) const;

private:
    BatchColumns() = default;

    std::array<std::size_t, InputCount> positions_{};
    std::vector<std::string> labels_;
};
