// One Calculate action end to end: reading the four texts, the total offset,
// the figure, the model and the result text.
#include "bench/TypicalInputs.h"
#include "calculation/CalculateMaximumDeflection.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

namespace
{

void CalculateTypical(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const CalculationInputs* inputs = &TypicalInputs[k];
        benchmark::DoNotOptimize(inputs);
        CalculationOutcome outcome = CalculateMaximumDeflection(*inputs, ".");
        benchmark::DoNotOptimize(outcome);
        k = (k + 1) % TypicalInputs.size();
    }
}

}  // namespace

BENCHMARK(CalculateTypical);

BENCHMARK_MAIN();
