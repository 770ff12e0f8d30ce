#pragma once

#include "batch/BatchCsv.h"
#include "batch/BatchDialect.h"
#include "batch/OutputSpool.h"
#include "calculation/Result.h"

#include <istream>
#include <ostream>
#include <string>

// The batch's stream stages as the command line runs them. The file is
// computed by BatchCsv into a spool, so that nothing reaches the output until
// the whole file has proved well formed, with memory bounded however long it
// is, its numbers held as their values; the spool is then copied out with
// its numbers written (BatchNumberOutput), in the file's dialect
// (DialectOutput). Two steps, since between them the caller checks its input (a
// stream passes off a failed read as the end of the input) and shows the
// dialect's note.
class BatchPipeline
{
public:
    // The stage that failed.
    enum class Stage
    {
        Rows,      // the file was refused
        Spool,     // the spool's temporary file could not take the output
        Output,    // the output failed
        ReadBack,  // the temporary file could not be read back
    };
    // The stage, and what it says: the fault in the file as one line
    // (BatchCsvErrorText), the system's text for the temporary file; nothing
    // for the output, whose stream buffer may know why.
    struct Fault
    {
        Stage stage;
        std::string reason;
    };

    BatchPipeline() = default;
    BatchPipeline(const BatchPipeline&) = delete;
    BatchPipeline& operator=(const BatchPipeline&) = delete;

    // Computes the file read from input, holding the output, with the pages
    // of a report handed on as BatchCsv does; gives the file's dialect.
    Result<BatchDialect, Fault> hold(std::istream& input, const BatchDecimal& decimal,
                                     const BatchReportPages& reportPages);

    // Writes what is held to output in dialect, as hold gave it, and flushes it.
    Result<void, Fault> writeTo(std::ostream& output, const BatchDialect& dialect);

private:
    OutputSpool spool_;
};
