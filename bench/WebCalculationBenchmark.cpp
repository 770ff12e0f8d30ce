// One Calculate action inside the WebAssembly core, without the page's call
// around it, on the typical entries of bench-calculation: built by Emscripten
// only, run under Node by bench/WebCoreBenchmark.js. Prints the median of five
// timings, in nanoseconds a calculation.
#include "bench/TypicalInputs.h"
#include "calculation/CalculateMaximumDeflection.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>

namespace
{

// Nanoseconds a calculation over count of them; sink keeps them from being
// optimised away.
double Time(int count, std::size_t& sink)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        const CalculationOutcome outcome = CalculateMaximumDeflection(TypicalInputs[i % TypicalInputs.size()], ".");
        for (const CalculationAction& action : outcome.actions)
            sink += action.text.size();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / count;
}

}  // namespace

int main()
{
    std::size_t sink = 0;
    Time(200'000, sink);  // the engine compiles the hot code first
    std::array<double, 5> samples{};
    for (double& sample : samples)
        sample = Time(1'000'000, sink);
    std::sort(samples.begin(), samples.end());
    std::printf("%.0f %zu\n", samples[2], sink);
}
