// The corridor's summary as users make it, whole processes of the
// command-line tool on a corridor of 10,000 sites: batch alone, batch with
// --corridor, and the two in turn with the median of their ratios, the
// summary's cost beside the batch's own.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace
{

namespace fs = std::filesystem;

constexpr int SiteCount = 10000;

// Runs the tool to its end with its output thrown away; false if it failed.
bool RunTool(std::vector<std::string> args)
{
    args.insert(args.begin(), PCB_CLI);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, PCB_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

fs::path Scratch(const std::string& name)
{
    return fs::temp_directory_path() / ("pcb-bench-" + std::to_string(getpid()) + "-" + name);
}

// A road of SiteCount sites 50 ft apart, in the order a survey lists them
// but every tenth site out of place, with clear spaces, a site now and then
// beyond the tables and one in a hundred not computed.
class Corridor
{
public:
    Corridor()
    {
        std::ofstream out(csv_);
        out << "route,station,site,lanes,width,offset,speed,config,pavement,barrier,space_behind\n";
        for (int r = 0; r < SiteCount; ++r) {
            const int place = r % 10 == 0 ? (SiteCount - r) * 50 : r * 50;
            out << "US 1," << place / 100 << '+' << (place % 100 < 10 ? "0" : "") << place % 100 << ",Site " << r
                << ",2,12," << r % 9 << ".5," << 30 + r % 60 << ",2-lane-2-way," << (r % 100 == 7 ? "" : "asphalt")
                << ",yes," << 30 + r % 20 << '\n';
        }
    }
    ~Corridor()
    {
        fs::remove(csv_);
        fs::remove(pdf_);
    }
    Corridor(const Corridor&) = delete;
    Corridor& operator=(const Corridor&) = delete;

    bool batch() const { return RunTool({"batch", csv_.string()}); }
    bool summary() const { return RunTool({"batch", csv_.string(), "--corridor", pdf_.string()}); }

private:
    fs::path csv_ = Scratch("corridor.csv");
    fs::path pdf_ = Scratch("corridor.pdf");
};

void BatchAlone(benchmark::State& state)
{
    const Corridor corridor;
    for (auto _ : state) {
        if (!corridor.batch())
            state.SkipWithError("batch failed");
    }
}

void BatchWithSummary(benchmark::State& state)
{
    const Corridor corridor;
    for (auto _ : state) {
        if (!corridor.summary())
            state.SkipWithError("batch --corridor failed");
    }
}

// Each iteration runs both in turn, so that a load on the shared machine
// weighs on both alike; the counter is the median of the ratios.
void SummaryOverBatch(benchmark::State& state)
{
    const Corridor corridor;
    std::vector<double> ratios;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool alone = corridor.batch();
        const auto middle = Clock::now();
        const bool withSummary = corridor.summary();
        const auto end = Clock::now();
        if (!alone || !withSummary)
            state.SkipWithError("a run failed");
        ratios.push_back(std::chrono::duration<double>(end - middle).count() /
                         std::chrono::duration<double>(middle - start).count());
    }
    std::sort(ratios.begin(), ratios.end());
    if (!ratios.empty())
        state.counters["ratio"] = ratios[ratios.size() / 2];
}

BENCHMARK(BatchAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BatchWithSummary)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(SummaryOverBatch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

}  // namespace

BENCHMARK_MAIN();
