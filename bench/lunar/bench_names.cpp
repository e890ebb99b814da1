// Costs of a name: a festival's and a lunar date's, in each script, and of making the names. A
// Traditional name should cost about what a Simplified one does (within twice), as both come
// from tables made once.
#include <benchmark/benchmark.h>

#include <string>

#include <nongli/festivals.h>
#include <nongli/lunar_date.h>
#include <nongli/names.h>

namespace nongli {
namespace {

// Argument: 0 Simplified, 1 Traditional (Taiwan), 2 Traditional (Hong Kong), 3 English.
Names NamesOf(int64_t which) {
  switch (which) {
    case 1: return Names(Script::Traditional, TraditionalStandard::Taiwan);
    case 2: return Names(Script::Traditional, TraditionalStandard::HongKong);
    case 3: return Names(Script::English);
    default: return Names(Script::Simplified);
  }
}

// A festival's full name, every festival in turn.
void BM_FestivalName(benchmark::State& state) {
  const Names names = NamesOf(state.range(0));
  int i = 0;
  for (auto _ : state) {
    std::string name = names.Of(static_cast<Festival>(i));
    benchmark::DoNotOptimize(name);
    i = (i + 1) % FestivalCount;
  }
}
BENCHMARK(BM_FestivalName)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

// A whole lunar date (甲辰年闰四月初九), of every month and day in turn.
void BM_LunarDateName(benchmark::State& state) {
  const Names names = NamesOf(state.range(0));
  int i = 0;
  for (auto _ : state) {
    const LunarDate date{2020 + i % 7, 1 + i % 12, i % 5 == 0, 1 + i % 30, 30};
    std::string name = names.LunarDateText(date);
    benchmark::DoNotOptimize(name);
    ++i;
  }
}
BENCHMARK(BM_LunarDateName)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);

// Making a Names: for Traditional, loading OpenCC's dictionaries and converting every name of
// the tables once.
void BM_MakeNames(benchmark::State& state) {
  for (auto _ : state) {
    Names names = NamesOf(state.range(0));
    benchmark::DoNotOptimize(names);
  }
}
BENCHMARK(BM_MakeNames)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nongli

BENCHMARK_MAIN();
