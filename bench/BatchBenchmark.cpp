// The CSV batch on a large generated file, beside a plain pass over the same
// bytes and beside the bare calculations of the same rows, so that the cost of
// reading and writing CSV shows as a ratio; and that ratio measured directly,
// a batch pass and a calculations pass in turn, so that the load of a shared
// machine falls on both alike.
#include "batch/BatchCsv.h"
#include "batch/BatchNumberOutput.h"
#include "batch/BatchPipeline.h"
#include "calculation/CalculateMaximumDeflection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

namespace
{

constexpr std::size_t RowCount = 100'000;

struct Site
{
    const char* config;
    Configuration configuration;
    int lanes;
};

constexpr std::array<Site, 5> Sites = {{
    {"2-lane-2-way", Configuration::TwoLaneTwoWay, 2},
    {"3-lane-undivided", Configuration::ThreeLaneUndivided, 3},
    {"4-lane-undivided", Configuration::FourLaneUndivided, 4},
    {"5-lane-undivided", Configuration::FiveLaneUndivided, 5},
    {"multilane-divided", Configuration::MultilaneDivided, 3},
}};

// Row r of the generated file, as the inputs of one calculation.
CalculationInputs RowInputs(std::size_t r)
{
    const Site& site = Sites[r % Sites.size()];
    return {std::to_string(site.lanes),
            r % 3 == 0 ? "12" : "11.5",
            std::to_string(r % 9) + "." + std::to_string(r % 10),
            std::to_string(30 + r % 51),
            site.configuration,
            r % 2 == 0 ? Pavement::Asphalt : Pavement::Concrete,
            true};
}

// The rows, each with a clear space behind the barrier from 10 to 49.9 in
// where asked for.
std::string GeneratedCsv(bool clearSpace)
{
    std::string csv = "site,lanes,width,offset,speed,config,pavement,barrier";
    csv += clearSpace ? ",space_behind\n" : "\n";
    for (std::size_t r = 0; r < RowCount; ++r) {
        const CalculationInputs inputs = RowInputs(r);
        csv += "Site " + std::to_string(r) + ',' + inputs.laneCountText + ',' + inputs.laneWidthText + ',' +
               inputs.barrierOffsetText + ',' + inputs.designSpeedText + ',' + Sites[r % Sites.size()].config + ',' +
               (inputs.pavement == Pavement::Asphalt ? "asphalt" : "concrete") + ",yes";
        if (clearSpace)
            csv += ',' + std::to_string(10 + r % 40) + '.' + std::to_string(r % 10);
        csv += '\n';
    }
    return csv;
}

const std::string& Csv(bool clearSpace = false)
{
    static const std::string csv = GeneratedCsv(false);
    static const std::string withClearSpace = GeneratedCsv(true);
    return clearSpace ? withClearSpace : csv;
}

// Reads a text in place, as a file's stream would give it.
class TextBuffer : public std::streambuf
{
public:
    explicit TextBuffer(const std::string& text)
    {
        char* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }
};

// Takes every byte and keeps none.
class DiscardBuffer : public std::streambuf
{
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

// One batch pass over the generated file, its numbers written out as they
// come (the file's point is known here); false if it was refused.
bool BatchPass(std::streambuf& output, bool clearSpace = false)
{
    TextBuffer text(Csv(clearSpace));
    std::istream input(&text);
    BatchNumberOutput numbers(output, ',', '.');
    std::ostream held(&numbers);
    return static_cast<bool>(BatchCsv(input, held));
}

// The batch alone: the output handed over and dropped.
void Batch(benchmark::State& state)
{
    DiscardBuffer discard;
    for (auto _ : state) {
        if (!BatchPass(discard)) {
            state.SkipWithError("the generated file was refused");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Csv().size()));
}

// With a space_behind column: both clear-space scans for every row (100,000
// sites are to take well under 10 s).
void BatchWithClearSpace(benchmark::State& state)
{
    DiscardBuffer discard;
    for (auto _ : state) {
        if (!BatchPass(discard, true)) {
            state.SkipWithError("the generated file was refused");
            break;
        }
    }
}

// As the command line runs it: the output held in the spool, then copied out.
void BatchSpooled(benchmark::State& state)
{
    DiscardBuffer discard;
    std::ostream output(&discard);
    for (auto _ : state) {
        TextBuffer text(Csv());
        std::istream input(&text);
        BatchPipeline pipeline;
        const auto held = pipeline.hold(input, {}, {});
        if (!held || !pipeline.writeTo(output, held.value())) {
            state.SkipWithError("the generated file was refused");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Csv().size()));
}

// Every byte looked at once, lines counted: the floor of any reader.
void PlainRead(benchmark::State& state)
{
    const std::string& csv = Csv();
    for (auto _ : state) {
        const char* bytes = csv.data();
        benchmark::DoNotOptimize(bytes);
        std::size_t lines = 0;
        unsigned sum = 0;
        for (std::size_t i = 0; i < csv.size(); ++i) {
            sum += static_cast<unsigned char>(bytes[i]);
            lines += bytes[i] == '\n';
        }
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}

std::vector<CalculationInputs> Rows()
{
    std::vector<CalculationInputs> rows;
    rows.reserve(RowCount);
    for (std::size_t r = 0; r < RowCount; ++r) {
        rows.push_back(RowInputs(r));
    }
    return rows;
}

void Calculate(const std::vector<CalculationInputs>& rows)
{
    for (const CalculationInputs& inputs : rows) {
        CalculationOutcome outcome = CalculateMaximumDeflection(inputs, ".");
        benchmark::DoNotOptimize(outcome);
    }
}

// The same rows' calculations without any CSV: what the batch cannot avoid.
void CalculationsOnly(benchmark::State& state)
{
    const std::vector<CalculationInputs> rows = Rows();
    for (auto _ : state) {
        Calculate(rows);
    }
}

// Each iteration a batch pass, then a calculations pass, each timed on its
// own in processor time; the counter is the median of their ratios.
void BatchOverCalculations(benchmark::State& state)
{
    const std::vector<CalculationInputs> rows = Rows();
    DiscardBuffer discard;
    std::vector<double> ratios;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        if (!BatchPass(discard)) {
            state.SkipWithError("the generated file was refused");
            break;
        }
        const std::clock_t between = std::clock();
        Calculate(rows);
        const std::clock_t end = std::clock();
        ratios.push_back(static_cast<double>(between - start) / static_cast<double>(end - between));
    }
    if (!ratios.empty()) {
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
        state.counters["ratio"] = ratios[ratios.size() / 2];
    }
}

}  // namespace

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(Batch)->Unit(benchmark::kMillisecond);
BENCHMARK(BatchSpooled)->Unit(benchmark::kMillisecond);
BENCHMARK(BatchWithClearSpace)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculationsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BatchOverCalculations)->Unit(benchmark::kMillisecond)->MinTime(4);

BENCHMARK_MAIN();
