#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One record of a CSV text and the 1-based line on which it begins (a quoted
// field may span lines, so records and lines differ).
struct CsvRecord
{
    std::size_t line;
    std::vector<std::string> fields;
};

struct CsvSyntaxError
{
    std::size_t line;
    std::string message;
};

// Splits RFC 4180 text into records. Line ends are CRLF or LF, the last line
// may lack one; a carriage return elsewhere outside quotes is an error, since
// it is neither data nor a line end.
std::variant<std::vector<CsvRecord>, CsvSyntaxError> ReadCsv(std::string_view text);
