// Costs of the lunar calendar: building a year table, a lookup in a cached year, the
// solar-term report, and the lunar dates of every day of 1901..2100.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "astro/time.h"
#include "lunar/bulk.h"
#include "lunar/lunar_date.h"
#include "lunar/report.h"

namespace nongli {
namespace {

// Every iteration asks for another civil year, so every lookup rebuilds the table.
void BM_BuildLunarYearOfNewYear(benchmark::State& state) {
  int year = 1901;
  for (auto _ : state) {
    BuildLunarYear(CalendarToJulianDay(year, 7, 1));
    benchmark::DoNotOptimize(LunarYearTable.NewMoonDay[12]);
    year = year == 2100 ? 1901 : year + 1;
  }
}
BENCHMARK(BM_BuildLunarYearOfNewYear)->Unit(benchmark::kMillisecond);

void BM_LunarDateOfInCachedYear(benchmark::State& state) {
  const long double first = CalendarToJulianDay(2024, 1, 1);
  LunarDateOf(first);
  int day = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LunarDateOf(first + day));
    day = day == 365 ? 0 : day + 1;
  }
}
BENCHMARK(BM_LunarDateOfInCachedYear)->Unit(benchmark::kNanosecond);

void BM_BuildSolarTermReport(benchmark::State& state) {
  int year = 1901;
  for (auto _ : state) {
    std::string text;
    BuildSolarTermReport(year, text);
    benchmark::DoNotOptimize(text.data());
    year = year == 2100 ? 1901 : year + 1;
  }
}
BENCHMARK(BM_BuildSolarTermReport)->Unit(benchmark::kMillisecond);

// All 73,049 days of 1901..2100: the 200 year tables on state.range(0) threads, then one
// lookup per day.
void BM_AllDays1901To2100(benchmark::State& state) {
  const long double first = CalendarToJulianDay(1901, 1, 1), last = CalendarToJulianDay(2100, 12, 31);
  for (auto _ : state) {
    const std::vector<LunarYearTableRecord> tables =
        ComputeLunarYears(1901, 2100, static_cast<unsigned>(state.range(0)));
    long days = 0;
    int32_t check = 0;
    for (long double jd = first; jd <= last; jd += 1, ++days) {
      const int year = JulianDayToLocalDate(jd).Year;
      const LunarDate date = LunarDateIn(tables[static_cast<std::size_t>(year - 1901)], jd);
      check += date.DayIndex;
    }
    benchmark::DoNotOptimize(check);
    state.counters["days"] = static_cast<double>(days);
  }
}
BENCHMARK(BM_AllDays1901To2100)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace nongli

BENCHMARK_MAIN();
