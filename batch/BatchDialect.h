#pragma once

#include "batch/TextEncoding.h"

#include <cstddef>
#include <string>
#include <vector>

// How a batch file was written, so that the output is written the same way
// and the spreadsheet that saved the file opens it back alike: the encoding,
// the byte order mark, the delimiter, and the decimal separator of the
// numbers the batch writes.
struct BatchDialect
{
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    char delimiter = ',';
    char decimalSeparator = '.';
    // The batch writes its output in UTF-8 without a mark, and its numbers
    // with a provisional separator: where that is not decimalSeparator, every
    // number needs mending. They are the fields at numberFields (from 0,
    // ascending); a ',' is provisional only with the ';' delimiter, so none
    // of them is quoted.
    bool mendNumbers = false;
    std::vector<std::size_t> numberFields;
    // Why the point was chosen for a file with decimal commas too, naming the
    // first; empty otherwise.
    std::string decimalNote;
};
