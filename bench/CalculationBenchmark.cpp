// One Calculate action end to end: reading the four texts, the total offset,
// the figure, the model and the result text.
#include "calculation/CalculateMaximumDeflection.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

namespace
{

// Typical entries as an engineer types them, cycled so that no call repeats
// the one before it.
const std::array<CalculationInputs, 4> TypicalInputs = {{
    {"2", "12", "2", "55", Configuration::TwoLaneTwoWay, Pavement::Asphalt, true},
    {"3", "11.5", "4.5", "45", Configuration::ThreeLaneUndivided, Pavement::Concrete, true},
    {"4", "12 ft", "10", "65 mph", Configuration::FourLaneUndivided, Pavement::Asphalt, true},
    {"2", "12", "6", "70", Configuration::MultilaneDivided, Pavement::Concrete, true},
}};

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
