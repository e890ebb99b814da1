// Costs of the lunar calendar: computing a year's months (what a lookup needs) and its whole
// model, a lookup in a kept year, the solar-term table, the lunar dates of every day of
// 1901..2100, the month model, a year's almanac, and the searches from an instant in kept years.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nongli/almanac.h>
#include <nongli/calendar.h>
#include <nongli/date.h>
#include <nongli/holidays.h>
#include <nongli/lunar_year.h>
#include <nongli/solar_terms.h>
#include <nongli/names.h>

#include "lunar/solstice_year.h"
#include "view/gregorian.h"
#include "view/month_view.h"
#include "view/solar_term_table.h"

namespace nongli {
namespace {

// Every iteration computes the months of another year: what the lookup of a date in a year not
// kept yet costs.
void BM_ComputeSolsticeYearMonths(benchmark::State& state) {
  int year = 1901;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeSolsticeYearMonths(year).End);
    year = year == 2100 ? 1901 : year + 1;
  }
}
BENCHMARK(BM_ComputeSolsticeYearMonths)->Unit(benchmark::kMillisecond);

// A year's whole model: its months and all its solar terms.
void BM_ComputeSolsticeYearModel(benchmark::State& state) {
  int year = 1901;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeSolsticeYearMonths(year).End);
    benchmark::DoNotOptimize(ComputeSolsticeYearTerms(year).Terms[25].Day);
    year = year == 2100 ? 1901 : year + 1;
  }
}
BENCHMARK(BM_ComputeSolsticeYearModel)->Unit(benchmark::kMillisecond);

// The first lookup of a date in a year not kept yet, from an empty calendar.
void BM_DateOfInNewYear(benchmark::State& state) {
  int year = 1901;
  for (auto _ : state) {
    LunarCalendar calendar;
    benchmark::DoNotOptimize(calendar.DateOf(CivilDate{year, 6, 15}));
    year = year == 2100 ? 1901 : year + 1;
  }
}
BENCHMARK(BM_DateOfInNewYear)->Unit(benchmark::kMillisecond);

// The days of 2024 in turn, their year's table kept by the calendar.
void BM_DateOfInKeptYear(benchmark::State& state) {
  std::vector<CivilDate> dates;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= DaysInMonth(2024, month); ++day) dates.push_back(CivilDate{2024, month, day});
  LunarCalendar calendar;
  for (const CivilDate& date : dates) benchmark::DoNotOptimize(calendar.DateOf(date));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calendar.DateOf(dates[i]));
    i = i + 1 == dates.size() ? 0 : i + 1;
  }
}
BENCHMARK(BM_DateOfInKeptYear)->Unit(benchmark::kNanosecond);

// The holiday status of the days of a year in turn, in each region (state.range(0), the order of
// Region): to cost no more than a lookup in a kept year. 2024 is published in every region;
// 2027 is a year of mainland China's statutory days, computed once and then looked up.
void HolidayStatusOfYear(benchmark::State& state, int32_t year) {
  std::vector<CivilDate> dates;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= DaysInMonth(year, month); ++day) dates.push_back(CivilDate{year, month, day});
  const HolidayCalendar holidays(static_cast<Region>(state.range(0)));
  benchmark::DoNotOptimize(holidays.StatusOf(dates.front()));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(holidays.StatusOf(dates[i]));
    i = i + 1 == dates.size() ? 0 : i + 1;
  }
}
void BM_HolidayStatusOf(benchmark::State& state) { HolidayStatusOfYear(state, 2024); }
BENCHMARK(BM_HolidayStatusOf)->DenseRange(0, 3)->Unit(benchmark::kNanosecond);
void BM_HolidayStatusOfStatutoryYear(benchmark::State& state) { HolidayStatusOfYear(state, 2027); }
BENCHMARK(BM_HolidayStatusOfStatutoryYear)->Arg(0)->Unit(benchmark::kNanosecond);

// The solar-term table of a year and its text, from an empty calendar.
void BM_SolarTermTable(benchmark::State& state) {
  const Names names;
  int year = 1901;
  for (auto _ : state) {
    LunarCalendar calendar;
    const std::string text = SolarTermTableText(SolsticeYearOf(calendar, year).value(), names);
    benchmark::DoNotOptimize(text.data());
    year = year == 2100 ? 1901 : year + 1;
  }
}
BENCHMARK(BM_SolarTermTable)->Unit(benchmark::kMillisecond);

// All 73,049 days of 1901..2100 from an empty calendar: the years of months they need on
// state.range(0) threads, then one lookup per day.
void BM_AllDays1901To2100(benchmark::State& state) {
  const sys_days first = ToDays({1901, 1, 1}).value(), last = ToDays({2100, 12, 31}).value();
  std::vector<sys_days> all;
  for (sys_days day = first; day <= last; day += std::chrono::days{1}) all.push_back(day);
  for (auto _ : state) {
    LunarCalendar calendar;
    calendar.Prepare(all, static_cast<unsigned>(state.range(0)));
    long days = 0;
    int32_t check = 0;
    for (sys_days day = first; day <= last; day += std::chrono::days{1}, ++days) {
      check += calendar.DateOf(CivilDateOf(day)).value().Day;
    }
    benchmark::DoNotOptimize(check);
    state.counters["days"] = static_cast<double>(days);
  }
}
BENCHMARK(BM_AllDays1901To2100)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The month model of February of a year not kept yet: its months and terms are computed too.
void BM_MonthViewOfNewYear(benchmark::State& state) {
  int year = 1901;
  for (auto _ : state) {
    LunarCalendar calendar;
    benchmark::DoNotOptimize(BuildMonthView(MakeDate(year, 2, 10), calendar));
    year = year == 2100 ? 1901 : year + 1;
  }
}
BENCHMARK(BM_MonthViewOfNewYear)->Unit(benchmark::kMillisecond);

void BM_MonthViewOfKeptYear(benchmark::State& state) {
  LunarCalendar calendar;
  BuildMonthView(MakeDate(2024, 2, 10), calendar);
  int month = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildMonthView(MakeDate(2024, month, 10), calendar));
    month = month % 12 + 1;
  }
}
BENCHMARK(BM_MonthViewOfKeptYear)->Unit(benchmark::kMillisecond);

// A year's almanac on top of its model: the moon phases (the quarters searched from each new
// moon), the periods and traditional days, and the pentads, the calendar holding the models of
// the solstice years they read. Goal: at most 0.3 ms.
void BM_AlmanacOfKeptYear(benchmark::State& state) {
  LunarCalendar calendar;
  for (int year = 1901; year <= 2100; ++year) {
    benchmark::DoNotOptimize(AlmanacOfYear(calendar, year));
    benchmark::DoNotOptimize(MoonPhasesOfYear(calendar, year));
  }
  int year = 1901;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MoonPhasesOfYear(calendar, year).value().size());
    benchmark::DoNotOptimize(AlmanacOfYear(calendar, year).value().size());
    benchmark::DoNotOptimize(PentadsOfYear(calendar, year).value().size());
    year = year == 2100 ? 1901 : year + 1;
  }
}
BENCHMARK(BM_AlmanacOfKeptYear)->Unit(benchmark::kMillisecond);

// The next solar term, the next full moon and the lunar year from the days of 2024, their years
// kept by the calendar.
void BM_SearchesInKeptYears(benchmark::State& state) {
  LunarCalendar calendar;
  const sys_seconds start = CivilMoment::FromLocal(CivilDate{2024, 1, 1}, {}).value().Utc();
  int day = 0;
  for (auto _ : state) {
    const sys_seconds at = start + std::chrono::days{day};
    benchmark::DoNotOptimize(NextSolarTerm(calendar, at));
    benchmark::DoNotOptimize(NextMoonPhase(calendar, at, MoonPhase::FullMoon));
    benchmark::DoNotOptimize(LunarYearOf(calendar, 2024));
    day = (day + 1) % 366;
  }
}
BENCHMARK(BM_SearchesInKeptYears)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nongli

BENCHMARK_MAIN();
