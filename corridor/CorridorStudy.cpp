/*
 * RunCorridorStudy counts the input bytes through ProgressInput while the pipeline holds the file,
 * then writes the results to the caller's stream. SummarizeCorridor then writes the same results
 * into a scratch file, rewinds it, and reads it back through ReadCorridorResults, so the summary
 * comes from the batch's own text. Scratch-file problems are reported as Spool or ReadBack faults.
 */
#include "corridor/CorridorStudy.h"

#include "corridor/CorridorResults.h"
#include "corridor/ProgressInput.h"
#include "corridor/ScratchFile.h"

Result<CorridorSummary, BatchPipeline::Fault> SummarizeCorridor(BatchPipeline& pipeline, const BatchDialect& dialect,
                                                                const CorridorOptions& options,
                                                                const CorridorProgressCallback& progress)
{
    using Fault = BatchPipeline::Fault;
    ScratchFile scratch;
    {
        // The writing stream lives only in this block, so it is gone before the scratch file is
        // rewound for reading.
        std::ostream copy(&scratch);
        if (!pipeline.writeTo(copy, dialect))
            return Failure{Fault{BatchPipeline::Stage::Spool, scratch.error()}};
    }
    if (!scratch.rewind())
        return Failure{Fault{BatchPipeline::Stage::Spool, scratch.error()}};
    std::istream results(&scratch);
    auto summary = ReadCorridorResults(results, dialect, options, progress);
    // A scratch error takes precedence over the reader's own error.
    if (!scratch.error().empty())
        return Failure{Fault{BatchPipeline::Stage::ReadBack, scratch.error()}};
    if (!summary)
        return Failure{Fault{BatchPipeline::Stage::ReadBack, summary.error()}};
    return std::move(summary.value());
}

Result<CorridorStudy, BatchPipeline::Fault> RunCorridorStudy(std::istream& file, std::ostream& results,
                                                             const BatchDecimal& decimal,
                                                             const CorridorOptions& options,
                                                             const CorridorProgressCallback& progress)
{
    ProgressInput counted(*file.rdbuf(), progress);
    std::istream input(&counted);
    BatchPipeline pipeline;
    auto held = pipeline.hold(input, decimal, {});
    // The final byte count is reported before any failure return.
    counted.finish();
    if (!held)
        return Failure{held.error()};
    if (auto written = pipeline.writeTo(results, held.value()); !written)
        return Failure{written.error()};
    // writeTo is called a second time on the same pipeline.
    auto summary = SummarizeCorridor(pipeline, held.value(), options, progress);
    if (!summary)
        return Failure{summary.error()};
    return CorridorStudy{std::move(held.value()), std::move(summary.value())};
}
