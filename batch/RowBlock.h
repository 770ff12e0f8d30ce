#pragma once

#include "batch/CsvReader.h"
#include "batch/CsvWriter.h"
#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Rows of a batch between their reading and their writing, so that reading,
// computing and writing each run over many rows at a time: the calculation's
// branches and tables then stay apart from the CSV code's, which makes the
// whole faster. A block is full at MaxRows rows or MaxText bytes of the text
// its rows carry through, so memory stays bounded.
class RowBlock
{
public:
    static constexpr std::size_t MaxRows = 64;
    static constexpr std::size_t MaxText = std::size_t{1} << 20;

    struct Row
    {
        CalculationInputs inputs;
        CalculationFindings findings;
        std::string projectNumber;          // filled only for a report
        std::optional<double> spaceBehind;  // in; none where the file gives none
    };

    // A row for the record the reader has just read, carrying its fields
    // through; its inputs are the caller's to fill.
    Row& add(const CsvReader& reader, const std::vector<std::string_view>& fields);

    bool full() const { return count_ == MaxRows || textUsed_ >= MaxText; }
    std::size_t size() const { return count_; }
    Row& operator[](std::size_t row) { return rows_[row].row; }

    // Writes the fields the row carries through, as they were read.
    void writeFields(std::size_t row, CsvWriter& writer) const;

    void clear();

private:
    struct Stored
    {
        Row row;
        std::size_t firstSpan = 0;
        std::size_t spanCount = 0;
        bool asWritten = false;  // one span: the record as it stands in the input
    };

    std::vector<Stored> rows_;  // grows to MaxRows and is reused, with the texts' storage
    std::size_t count_ = 0;
    std::vector<char> text_;
    std::size_t textUsed_ = 0;
    std::vector<std::pair<std::size_t, std::size_t>> spans_;  // offset and length in text_
};
