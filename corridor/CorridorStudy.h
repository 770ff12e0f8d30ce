#pragma once

#include "batch/BatchCsv.h"
#include "batch/BatchPipeline.h"
#include "corridor/CorridorOptions.h"
#include "corridor/CorridorSummary.h"

#include <istream>
#include <ostream>

// A corridor study without any toolkit, for the command line and the page
// alike: the batch's results as batch writes them, and the summary read back
// from those very results, so that every text in it is the batch's own.

// The results held by pipeline (after hold gave dialect) read back into the
// summary, through a temporary file so that memory keeps to a record per
// site. A fault is the temporary file's (Stage::Spool, Stage::ReadBack).
Result<CorridorSummary, BatchPipeline::Fault> SummarizeCorridor(BatchPipeline& pipeline, const BatchDialect& dialect,
                                                                const CorridorOptions& options,
                                                                const CorridorProgressCallback& progress = {});

// What a whole study gives beside its results.
struct CorridorStudy
{
    BatchDialect dialect;  // with the notes batch writes to standard error
    CorridorSummary summary;
};

// Computes the batch file read from file, writes the results to results
// byte for byte as batch writes them, and summarizes them.
Result<CorridorStudy, BatchPipeline::Fault> RunCorridorStudy(std::istream& file, std::ostream& results,
                                                             const BatchDecimal& decimal,
                                                             const CorridorOptions& options,
                                                             const CorridorProgressCallback& progress = {});
