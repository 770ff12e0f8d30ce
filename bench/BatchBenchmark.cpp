// The CSV batch on a large generated file, beside a plain pass over the same
// bytes and beside the bare calculations of the same rows, so that the cost of
// reading and writing CSV shows as a ratio.
#include "BatchCsv.h"
#include "CalculateMaximumDeflection.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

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

std::string GeneratedCsv()
{
    std::string csv = "site,lanes,width,offset,speed,config,pavement,barrier\n";
    for (std::size_t r = 0; r < RowCount; ++r) {
        const CalculationInputs inputs = RowInputs(r);
        csv += "Site " + std::to_string(r) + ',' + inputs.laneCountText + ',' + inputs.laneWidthText + ',' +
               inputs.barrierOffsetText + ',' + inputs.designSpeedText + ',' + Sites[r % Sites.size()].config +
               ',' + (inputs.pavement == Pavement::Asphalt ? "asphalt" : "concrete") + ",yes\n";
    }
    return csv;
}

const std::string& Csv()
{
    static const std::string csv = GeneratedCsv();
    return csv;
}

void Batch(benchmark::State& state)
{
    const std::string& csv = Csv();
    for (auto _ : state) {
        BatchCsvResult result = BatchCsv(csv);
        if (!std::holds_alternative<std::string>(result)) {
            state.SkipWithError("the generated file was refused");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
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

// The same rows' calculations without any CSV: what the batch cannot avoid.
void CalculationsOnly(benchmark::State& state)
{
    std::vector<CalculationInputs> rows;
    rows.reserve(RowCount);
    for (std::size_t r = 0; r < RowCount; ++r) {
        rows.push_back(RowInputs(r));
    }
    for (auto _ : state) {
        for (const CalculationInputs& inputs : rows) {
            CalculationOutcome outcome = CalculateMaximumDeflection(inputs, ".");
            benchmark::DoNotOptimize(outcome);
        }
    }
}

}  // namespace

BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(Batch)->Unit(benchmark::kMillisecond);
BENCHMARK(CalculationsOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
