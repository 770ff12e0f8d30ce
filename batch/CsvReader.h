#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct CsvSyntaxError
{
    std::size_t line;
    std::string message;
};

// Reads RFC 4180 text one record at a time. Line ends are CRLF or LF, the last
// line may lack one; a carriage return elsewhere outside quotes is an error,
// since it is neither data nor a line end.
class CsvReader
{
public:
    explicit CsvReader(std::string_view text) : text_(text) {}
    // The reader only looks at the text, which must outlive it.
    explicit CsvReader(std::string&&) = delete;

    // Reads the next record into fields, reusing their storage. False at the
    // end of the text, and on a syntax error, which error() then describes.
    bool next(std::vector<std::string>& fields);

    // The 1-based line on which the record last read begins (a quoted field
    // may span lines, so records and lines differ).
    std::size_t recordLine() const { return recordLine_; }

    const CsvSyntaxError* error() const { return failed_ ? &error_ : nullptr; }

private:
    bool readQuoted(std::string& field);
    void readUnquoted(std::string& field);
    bool readLineEnd();
    bool fail(std::string message);

    std::string_view text_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t recordLine_ = 0;
    bool failed_ = false;
    CsvSyntaxError error_{};
};
