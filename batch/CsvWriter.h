#pragma once

#include <string>
#include <string_view>

// Builds CSV text record by record, each ending in a line feed. A field
// holding a comma, a quote or a line break is quoted, its quotes doubled
// (RFC 4180).
class CsvWriter
{
public:
    void field(std::string_view text);
    void endRecord();

    std::string take() { return std::move(text_); }

private:
    std::string text_;
    bool recordStarted_ = false;
};
