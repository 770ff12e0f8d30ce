// The clear-space searches of one site: the largest design speed and the
// largest barrier offset that fit, with the verdict.
#include "calculation/ClearSpace.h"
#include "calculation/TotalOffset.h"
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/MaxDeflection.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

namespace
{

struct Site
{
    SiteNumbers numbers;
    const PavementTable* table;
    double space;
};

// Everyday sites with spaces that stop both scans part of the way, and one
// where every step fits, the most a site can cost.
const std::array<Site, 4> Sites = {{
    {{2, 12, 2, 55}, &AsphaltTable, 36},
    {{3, 11.5f, 4.5f, 45}, &ConcreteTable, 24},
    {{4, 12, 10, 65}, &AsphaltTable, 45},
    {{2, 12, 6, 70}, &ConcreteTable, 1000},
}};

void SearchClearSpace(benchmark::State& state)
{
    std::size_t k = 0;
    for (auto _ : state) {
        const Site* site = &Sites[k];
        benchmark::DoNotOptimize(site);
        const SiteNumbers& n = site->numbers;
        const float d = *TotalOffset(n.laneCount, n.laneWidth, n.barrierOffset);
        const float deflection = *MaxDeflection(d, n.designSpeed, *site->table);
        ClearSpaceFindings found = FindClearSpace(n, d, deflection, *site->table, site->space);
        benchmark::DoNotOptimize(found);
        k = (k + 1) % Sites.size();
    }
}

}  // namespace

BENCHMARK(SearchClearSpace);

BENCHMARK_MAIN();
