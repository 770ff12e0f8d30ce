#pragma once

#include "batch/BatchCsvError.h"
#include "batch/BatchDialect.h"
#include "calculation/CalculationFindings.h"
#include "calculation/CalculationInputs.h"
#include "calculation/Result.h"

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

// A computed row that gets a page of the report: the text its page shows as
// the project number (the project column where the file has one, else the
// site), its inputs, what its calculation found, and its clear space behind
// the barrier (in) where the file gives one. Valid during the call only.
struct BatchReportRow
{
    std::string_view projectNumber;
    const CalculationInputs& inputs;
    const CalculationFindings& findings;
    std::optional<double> spaceBehind;
};

// Receives the rows of a batch report in input order.
using BatchReportPages = std::function<void(const BatchReportRow&)>;

// The decimal separator of the numbers a batch writes ('.' or ','): the one
// the user chose, whatever the file says; else the file's own (see
// DecimalEvidence), and the locale's where the file tells nothing.
struct BatchDecimal
{
    std::optional<char> chosen;
    char locale = '.';
};

// Computes every site of a CSV file independently, as the Calculate action
// would, and writes the file's columns followed by
// total_offset,deflection,figure,message, whatever the locale.
//
// The file is read as spreadsheets write it (see CsvReader): its header names
// the columns site, lanes, width, offset, speed, config, pavement and barrier
// in any order, whatever their case and surrounding blanks, among others that
// are carried through; config and pavement take the command line's names or
// the window's captions in any case, or nothing; barrier takes yes/no,
// true/false, 1/0 or y/n, or a spreadsheet's TRUE or FALSE in its language.
// A number field with one comma between digits, and no point, has a decimal
// comma. A row is computed only from number fields read whole: one that is
// empty, not read whole, or a thousands group against the file's decimal
// mark leaves the row's outcome empty, its message saying why, and is no
// evidence of the mark. Rows whose fields are all empty are skipped like
// blank lines; trailing empty fields beyond the header are padding, and a
// first line "sep=X" names the delimiter and is written back.
//
// The output is UTF-8 with the file's delimiter and the line end of its
// header (CRLF, else LF), written by a CsvWriter that holds numbers: the
// file's decimal separator is known only at its end. The dialect found says
// how to write it out as the file was written: its numbers with that
// separator (BatchNumberOutput), its text in its encoding (DialectOutput).
//
// The output is written as the rows are read, with memory bounded whatever
// the size of the file. A malformed file is refused with the first fault
// found; what was written by then must be thrown away.
//
// With reportPages, every row with a deflection is also handed on for a report
// page; a row without one gets no page, and its message says so.
// Pages handed on before a fault must be thrown away too.
Result<BatchDialect, BatchCsvError> BatchCsv(std::istream& input, std::ostream& output,
                                             const BatchDecimal& decimal = {},
                                             const BatchReportPages& reportPages = {});
