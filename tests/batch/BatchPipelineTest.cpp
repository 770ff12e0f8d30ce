/*
 * Each case holds CSV input with BatchPipeline::hold, counting report rows through its callback
 * and checking the decimal separator it decides, then writes the held file with writeTo. A
 * successful write must equal WrittenDirectly's output for the same input. A failure must name its
 * stage. For Rows, the reason must also match BatchCsvErrorText of BatchCsv's own error on a fresh
 * copy of the input.
 */
#include "batch/BatchPipeline.h"
#include "batch/BatchNumberOutput.h"
#include "batch/DialectOutput.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace
{

const std::string Header = "site,lanes,width,offset,speed,config,pavement,barrier\n";
const std::string Row = "A,2,12,2,60,2-lane-2-way,asphalt,yes\n";

// The file computed by BatchCsv and written through BatchNumberOutput and
// DialectOutput with no spool between, as the pipeline must write it.
std::string WrittenDirectly(const std::string& input, const BatchDecimal& decimal)
{
    std::istringstream in(input);
    std::ostringstream canonical;
    // BatchCsv yields the canonical text and, on success, the choices that both wrappers below are
    // built from.
    const auto done = BatchCsv(in, canonical, decimal);
    EXPECT_TRUE(done);
    std::ostringstream out;
    DialectOutput dialect(out, done.value());
    // BatchNumberOutput feeds dialect rather than out, so numbers reach DialectOutput already
    // given the decided separator and file mark; pubsync runs before finish, in that order.
    BatchNumberOutput numbers(dialect, done.value().delimiter, done.value().decimalSeparator,
                              done.value().fileDecimalMark);
    std::ostream(&numbers) << canonical.str();
    EXPECT_EQ(numbers.pubsync(), 0);
    EXPECT_TRUE(dialect.finish());
    return out.str();
}

// Copies Row count times; integer division in the temporary-file case floors the count to whole
// rows.
std::string Rows(std::size_t count)
{
    std::string rows;
    for (std::size_t i = 0; i < count; ++i)
        rows += Row;
    return rows;
}

struct PipelineCase
{
    std::string name;
    std::string input;
    BatchDecimal decimal;
    bool outputFails;
    std::optional<BatchPipeline::Stage> failed;  // none: the whole output is written
    std::size_t pages;                           // handed on for the report, of a file held
    char separator = '.';                        // of the numbers written, decided once every row is read
};

void PrintTo(const PipelineCase& c, std::ostream* os)
{
    *os << c.name;
}

class BatchPipelineTest : public testing::TestWithParam<PipelineCase>
{
};

TEST_P(BatchPipelineTest, WritesTheFileAsItCameOrSaysWhichStageFailed)
{
    const PipelineCase& c = GetParam();
    std::size_t pages = 0;
    BatchPipeline pipeline;
    std::istringstream in(c.input);
    // In every case that gets past hold, the expected count equals the number of data rows, so
    // each row read gives one callback.
    const auto held = pipeline.hold(in, c.decimal, [&pages](const BatchReportRow&) { ++pages; });
    // The optional compares equal only when it holds Rows; nullopt and Output both go on to
    // writeTo.
    if (c.failed == BatchPipeline::Stage::Rows) {
        ASSERT_FALSE(held);
        EXPECT_EQ(held.error().stage, BatchPipeline::Stage::Rows);
        std::istringstream again(c.input);
        std::ostringstream ignored;
        EXPECT_EQ(held.error().reason, BatchCsvErrorText(BatchCsv(again, ignored, c.decimal).error()));
        return;
    }
    ASSERT_TRUE(held);
    EXPECT_EQ(pages, c.pages);
    EXPECT_EQ(held.value().decimalSeparator, c.separator);

    std::ostringstream out;
    // The stream has badbit set before writeTo, so the case expects writeTo to fail with
    // Stage::Output.
    if (c.outputFails)
        out.setstate(std::ios::badbit);
    const auto written = pipeline.writeTo(out, held.value());
    if (c.failed) {
        ASSERT_FALSE(written);
        EXPECT_EQ(written.error().stage, *c.failed);
        return;
    }
    ASSERT_TRUE(written);
    EXPECT_EQ(out.str(), WrittenDirectly(c.input, c.decimal));
}

// The last lambda names each instance by its name field, as PrintTo does in failure messages.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchPipelineTest,
    testing::Values(
        // A ';' file's numbers take its own point, known only at its end.
        PipelineCase{"TheFilesPointAfterSemicolons",
                     "site;lanes;width;offset;speed;config;pavement;barrier\nA;2;11.5;2;60;2-lane-2-way;asphalt;yes\n",
                     {},
                     false,
                     std::nullopt,
                     1},
        PipelineCase{"TheSeparatorChosen", Header + Row, {','}, false, std::nullopt, 1, ','},
        // Beyond the spool's memory, through its temporary file.
        PipelineCase{"HeldInTheTemporaryFile",
                     Header + Rows(OutputSpool::MemoryLimit / Row.size()),
                     {},
                     false,
                     std::nullopt,
                     OutputSpool::MemoryLimit / Row.size()},
        PipelineCase{
            "Malformed", Header + Row + "B,2,12,2,60,2-lanes,asphalt,yes\n", {}, false, BatchPipeline::Stage::Rows, 0},
        PipelineCase{"OutputFailing", Header + Row, {}, true, BatchPipeline::Stage::Output, 1}),
    [](const testing::TestParamInfo<PipelineCase>& info) { return info.param.name; });

}  // namespace
