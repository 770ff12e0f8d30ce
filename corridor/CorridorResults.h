#pragma once

#include "batch/BatchDialect.h"
#include "calculation/Result.h"
#include "corridor/CorridorOptions.h"
#include "corridor/CorridorSummary.h"

#include <istream>
#include <string>

// Reads a batch's results, as batch wrote them for a file of dialect, into
// the corridor's summary, in station order: the file's columns by their
// names (a station column by "station", in any case), the batch's own after
// them. A station is read by the file's decimal mark, as its number cells
// are. Fails, saying why, only on results that no batch wrote.
Result<CorridorSummary, std::string> ReadCorridorResults(std::istream& results, const BatchDialect& dialect,
                                                         const CorridorOptions& options,
                                                         const CorridorProgressCallback& progress = {});
