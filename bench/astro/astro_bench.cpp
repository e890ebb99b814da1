// One evaluation of the Sun and of the Moon as the event search makes them, and one whole
// search of each kind, at moments of the present era.
#include <benchmark/benchmark.h>

#include "astro/solver.h"

namespace {

using nongli::AngleToTarget;
using nongli::Body;
using nongli::SolveAngleTime;
using nongli::TtMoment;

// Moments spread over 2024-2025, so no single argument is measured.
double MomentOf(long i) { return 8766 + static_cast<double>(i % 512) * 1.4271; }

void BM_AngleToTargetSun(benchmark::State& state) {
  long i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(AngleToTarget(Body::Sun, MomentOf(i++), 1.0));
}
BENCHMARK(BM_AngleToTargetSun);

void BM_AngleToTargetMoon(benchmark::State& state) {
  long i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(AngleToTarget(Body::Moon, MomentOf(i++), 0.0));
}
BENCHMARK(BM_AngleToTargetMoon);

void BM_SolveAngleTimeSun(benchmark::State& state) {
  long i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SolveAngleTime(Body::Sun, TtMoment{MomentOf(i)}, 15.0 * static_cast<double>(i % 24)));
    ++i;
  }
}
BENCHMARK(BM_SolveAngleTimeSun);

void BM_SolveAngleTimeMoon(benchmark::State& state) {
  long i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SolveAngleTime(Body::Moon, TtMoment{MomentOf(i++)}, 0.0));
}
BENCHMARK(BM_SolveAngleTimeMoon);

// Centuries before 2000 the Moon's longitude is thousands of turns below zero.
void BM_AngleToTargetMoon1600(benchmark::State& state) {
  long i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(AngleToTarget(Body::Moon, -146000 + MomentOf(i++), 0.0));
}
BENCHMARK(BM_AngleToTargetMoon1600);

}  // namespace

BENCHMARK_MAIN();
