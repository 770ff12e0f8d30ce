// The report as users make it, whole processes of the command-line tool: one
// calc --report, and a batch of 1,000 sites with a page each, so that the
// cost of a batch page reads beside that of a report of its own.
#include "ToolRun.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr int PageCount = 1000;

void WholeCalcReport(benchmark::State& state)
{
    const fs::path pdf = Scratch("calc.pdf");
    for (auto _ : state) {
        if (!RunTool({"calc", "--lanes", "2", "--width", "12", "--offset", "2", "--speed", "60", "--config",
                      "2-lane-2-way", "--pavement", "asphalt", "--barrier", "--project", "P-17", "--report",
                      pdf.string()}))
            state.SkipWithError("calc --report failed");
    }
    fs::remove(pdf);
}

void BatchReport(benchmark::State& state)
{
    const fs::path csv = Scratch("sites.csv");
    const fs::path pdf = Scratch("sites.pdf");
    {
        std::ofstream out(csv);
        out << "site,lanes,width,offset,speed,config,pavement,barrier\n";
        const char* const configs[] = {"2-lane-2-way", "3-lane-undivided", "4-lane-undivided", "5-lane-undivided",
                                       "multilane-divided"};
        for (int r = 0; r < PageCount; ++r) {
            const int kind = r % 5;
            out << "Site " << r << ',' << (kind == 4 ? 3 : kind + 2) << ",12," << r % 9 << ".5," << 30 + r % 51 << ','
                << configs[kind] << ',' << (r % 2 == 0 ? "asphalt" : "concrete") << ",yes\n";
        }
    }
    for (auto _ : state) {
        if (!RunTool({"batch", csv.string(), "--report", pdf.string()}))
            state.SkipWithError("batch --report failed");
    }
    state.counters["pages"] = PageCount;
    state.counters["per_page"] =
        benchmark::Counter(PageCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    fs::remove(csv);
    fs::remove(pdf);
}

BENCHMARK(WholeCalcReport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BatchReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
