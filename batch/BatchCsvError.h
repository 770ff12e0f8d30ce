#pragma once

#include <cstddef>
#include <string>

// Why a batch file was refused: the 1-based line of the input where the fault
// lies, the column there (its header name in quotes, or its 1-based number
// where the header gives no name; empty where no column applies) and what is
// wrong. Texts taken from the file have their control characters escaped.
struct BatchCsvError
{
    std::size_t line;
    std::string column;
    std::string message;
};

// The error as one line: line 3, column "config": unknown config ...
std::string BatchCsvErrorText(const BatchCsvError& error);
