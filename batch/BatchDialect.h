#pragma once

#include "batch/TextEncoding.h"

#include <string>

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
    // The file's own decimal mark, as its cells show it, whatever separator
    // the user chose for the numbers written: what ambiguous cells read by.
    char fileDecimalMark = '.';
    // Why the point was chosen for a file with decimal commas too, naming the
    // first; empty otherwise.
    std::string decimalNote;
    // How many rows were not computed because a number cell was empty, not
    // read whole or ambiguous, and why the first was not; empty where none.
    std::string refusedRowsNote;
};
