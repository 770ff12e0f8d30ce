#pragma once

#include "batch/TextEncoding.h"

#include <cstddef>
#include <vector>

// How a batch file was written, so that the output is written the same way
// and the spreadsheet that saved the file opens it back alike: the encoding,
// the byte order mark, the delimiter, and the decimal separator of the
// numbers the batch writes (a comma when the delimiter is ';' or a number
// field of the file used a decimal comma).
struct BatchDialect
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    char delimiter = ',';
    bool decimalComma = false;
    // The batch writes its output in UTF-8 without a mark, and its numbers
    // with '.' until it knows of a decimal comma: the number fields of the
    // records in the first pointPrefix bytes then still need the comma. They
    // are the fields at numberFields (from 0, ascending).
    std::size_t pointPrefix = 0;
    std::vector<std::size_t> numberFields;
};
