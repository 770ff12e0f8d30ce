#pragma once

#include "batch/CsvReader.h"
#include "batch/CsvWriter.h"
#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"

#include <cstddef>
#include <cstdint>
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

    // The number cells (the four boxes' in their order, then space_behind)
    // that a row's reading must look at again, one bit each: most rows have
    // none.
    struct MarkedCells
    {
        std::uint8_t commas = 0;       // a decimal comma, read as a point
        std::uint8_t pointGroups = 0;  // "1.200"
        std::uint8_t commaGroups = 0;  // "1,200", read as "1.200"

        bool grouped() const { return (pointGroups | commaGroups) != 0; }
    };
    static constexpr std::size_t SpaceBehindCell = InputBoxCount;

    struct Row
    {
        CalculationInputs inputs;
        CalculationFindings findings;
        std::string projectNumber;          // filled only for a report
        std::optional<double> spaceBehind;  // in; none where the file gives none
        std::size_t line = 0;
        MarkedCells marked;
        std::string spaceBehindText;  // as typed, kept only where it is grouped
        std::size_t padding = 0;      // empty fields after the row's own
    };

    // A row for the record the reader has just read, carrying its fields
    // through (padded: the record's fields, cut short of the padding after
    // them); its inputs are the caller's to fill.
    Row& add(const CsvReader& reader, const std::vector<std::string_view>& fields, bool padded = false);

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
