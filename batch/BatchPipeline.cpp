/*
 * Runs the batch in two calls. hold computes the input into the spool and returns its dialect.
 * writeTo then copies what the spool holds through a number buffer into a dialect buffer and on to
 * the output.
 */
#include "batch/BatchPipeline.h"

#include "batch/BatchCsvError.h"
#include "batch/BatchNumberOutput.h"
#include "batch/DialectOutput.h"

Result<BatchDialect, BatchPipeline::Fault> BatchPipeline::hold(std::istream& input, const BatchDecimal& decimal,
                                                               const BatchReportPages& reportPages)
{
    std::ostream held(&spool_);
    auto done = BatchCsv(input, held, decimal, reportPages);
    if (!done)
        return Failure{Fault{Stage::Rows, BatchCsvErrorText(done.error())}};
    // A refused file is reported first; only an accepted one is checked for whether the spool took
    // every byte.
    if (!held)
        return Failure{Fault{Stage::Spool, spool_.error()}};
    return std::move(done.value());
}

Result<void, BatchPipeline::Fault> BatchPipeline::writeTo(std::ostream& output, const BatchDialect& dialect)
{
    DialectOutput written(output, dialect);
    BatchNumberOutput numbers(written, dialect.delimiter, dialect.decimalSeparator, dialect.fileDecimalMark);
    std::ostream out(&numbers);
    const bool copied = spool_.copyTo(out);
    // The sync hands the number buffer's last bytes to written before written is finished in the
    // condition below.
    const bool handedOver = numbers.pubsync() == 0;
    // The output's failure first: the spool's copy fails with it.
    if (!written.finish() || !handedOver)
        return Failure{Fault{Stage::Output, {}}};
    if (!copied)
        return Failure{Fault{Stage::ReadBack, spool_.error()}};
    return {};
}
