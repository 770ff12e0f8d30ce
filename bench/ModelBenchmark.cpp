// Cost of one MaxDeflection call on each of its paths, beside the bare speed
// curve, so that the overhead of the curve path reads off one run as a ratio.
#include "model/AsphaltTable.h"
#include "model/ConcreteTable.h"
#include "model/MaxDeflection.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>

namespace
{

struct Point
{
    float offset;
    float speed;
};

// Eight points per path, cycled, so that no call can be folded into a constant
// and branch prediction still sees a realistic mix.
using Points = std::array<Point, 8>;

// Grid offsets with 30 <= Vd <= 80: the speed curve.
constexpr Points OnGridCurve = {
    {{8, 30}, {14, 37.5f}, {20, 44.2f}, {26, 51}, {32, 58.7f}, {38, 65}, {50, 72.3f}, {62, 80}}};
// Inside 8 to 62 ft off the grid offsets, between grid speeds: both interpolations.
constexpr Points OffGrid = {{{10, 35},
                             {11.5f, 42.5f},
                             {23.3f, 47.1f},
                             {29.9f, 55.5f},
                             {35, 72.5f},
                             {41.7f, 63.2f},
                             {47.25f, 38.8f},
                             {59.9f, 77.7f}}};
// Beyond the grid in offset, in speed, or in both: extrapolation.
constexpr Points BeyondGrid = {{{5, 35}, {-10, 50}, {65, 35}, {100, 60}, {8, 90}, {26, 20}, {70, 95}, {3, 10}}};

void MaxDeflectionAt(benchmark::State& state, const PavementTable& table, const Points& points)
{
    std::size_t k = 0;
    for (auto _ : state) {
        Point point = points[k];
        benchmark::DoNotOptimize(point);
        auto deflection = MaxDeflection(point.offset, point.speed, table);
        benchmark::DoNotOptimize(deflection);
        k = (k + 1) % points.size();
    }
}

// The grid rows of the OnGridCurve offsets.
constexpr std::array<std::size_t, 8> OnGridCurveRows = {0, 1, 2, 3, 4, 5, 7, 9};

// The six terms of one row with the platform's std::pow, summed and rounded to
// single: the curve path's work with a general power function in place of its
// exact powers. Same points as OnGridCurve.
void BareSpeedCurve(benchmark::State& state, const PavementTable& table)
{
    std::size_t k = 0;
    for (auto _ : state) {
        std::size_t row = OnGridCurveRows[k];
        float speed = OnGridCurve[k].speed;
        benchmark::DoNotOptimize(row);
        benchmark::DoNotOptimize(speed);
        const auto& c = table.curves[row];
        const double v = speed;
        const double sum = c[0] * std::pow(v, 5.0) + c[1] * std::pow(v, 4.0) + c[2] * std::pow(v, 3.0) +
                           c[3] * std::pow(v, 2.0) + c[4] * v + c[5];
        auto deflection = static_cast<float>(sum);
        benchmark::DoNotOptimize(deflection);
        k = (k + 1) % OnGridCurve.size();
    }
}

}  // namespace

BENCHMARK_CAPTURE(BareSpeedCurve, Asphalt, AsphaltTable);
BENCHMARK_CAPTURE(MaxDeflectionAt, AsphaltOnGridCurve, AsphaltTable, OnGridCurve);
BENCHMARK_CAPTURE(MaxDeflectionAt, AsphaltOffGrid, AsphaltTable, OffGrid);
BENCHMARK_CAPTURE(MaxDeflectionAt, AsphaltBeyondGrid, AsphaltTable, BeyondGrid);
BENCHMARK_CAPTURE(BareSpeedCurve, Concrete, ConcreteTable);
BENCHMARK_CAPTURE(MaxDeflectionAt, ConcreteOnGridCurve, ConcreteTable, OnGridCurve);
BENCHMARK_CAPTURE(MaxDeflectionAt, ConcreteOffGrid, ConcreteTable, OffGrid);
BENCHMARK_CAPTURE(MaxDeflectionAt, ConcreteBeyondGrid, ConcreteTable, BeyondGrid);

BENCHMARK_MAIN();
