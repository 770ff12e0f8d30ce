#pragma once

#include "batch/BatchCsv.h"
#include "batch/BatchNumberOutput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// A file through the batch, as the command line writes it before encoding:
// its numbers written with the separator decided, in UTF-8.
struct BatchWritten
{
    BatchDialect dialect;
    std::string output;
};

inline BatchWritten WriteBatch(const std::string& input, const BatchDecimal& decimal = {})
{
    std::istringstream in(input);
    std::ostringstream held;
    const auto done = BatchCsv(in, held, decimal);
    EXPECT_TRUE(done) << BatchCsvErrorText(done.error());
    if (!done)
        return {};
    std::stringbuf text;
    BatchNumberOutput numbers(text, done.value().delimiter, done.value().decimalSeparator,
                              done.value().fileDecimalMark);
    std::ostream(&numbers) << held.str();
    numbers.pubsync();
    return {done.value(), text.str()};
}
