#pragma once

#include "BatchCsvError.h"

#include <istream>
#include <optional>
#include <ostream>

// Computes every site of a CSV file independently, as the Calculate action
// would, and writes the file's columns followed by
// total_offset,deflection,figure,message, with '.' as the decimal point
// whatever the locale.
//
// The file is read as spreadsheets write it (see CsvReader): its header names
// the columns site, lanes, width, offset, speed, config, pavement and barrier
// in any order, whatever their case and surrounding blanks, among others that
// are carried through; config and pavement take the command line's names or
// the window's captions in any case, or nothing; barrier takes yes/no,
// true/false, 1/0 or y/n. The output uses the file's delimiter.
//
// The output is written as the rows are read, with memory bounded whatever
// the size of the file. A malformed file is refused with the first fault
// found; what was written by then must be thrown away.
std::optional<BatchCsvError> BatchCsv(std::istream& input, std::ostream& output);
