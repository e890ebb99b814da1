// The terminal program converting long lists of dates as a whole process: every day of
// 1901-2100, and three dates a month of every year -4712..9999. The process runs report the child's CPU
// time (user + system, from wait4) and its peak resident memory as counters.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "child_process.h"
#include "nongli/date.h"

namespace nongli {
namespace {

// The valid dates with the given days of the month, from the first year to the last, one per
// line as the program reads them (historical years, Julian before 1582-10-15), in a file to
// feed the program. Returns the path, empty on failure, and the number of lines.
std::string WriteDates(int32_t firstYear, int32_t lastYear, bool everyDay, long& lines) {
  std::string path = "/tmp/nongli-bench-dates-XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd < 0) return "";
  std::string text;
  lines = 0;
  for (int32_t year = firstYear; year <= lastYear; ++year) {
    for (int32_t month = 1; month <= 12; ++month) {
      for (int32_t day = 1; day <= (everyDay ? 31 : 21); day += everyDay ? 1 : 10) {
        const CivilDate date{year, month, day};
        if (!date.ok()) continue;
        text += IsoDateText(date);
        text += '\n';
        ++lines;
      }
    }
  }
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  if (!written) {
    ::unlink(path.c_str());
    return "";
  }
  return path;
}

void ConvertBenchmark(benchmark::State& state, int32_t firstYear, int32_t lastYear, bool everyDay) {
  long lines = 0;
  const std::string input = WriteDates(firstYear, lastYear, everyDay, lines);
  if (input.empty()) {
    state.SkipWithError("cannot write the list of dates");
    return;
  }
  double cpu = 0;
  long peak = 0;
  for (auto _ : state) {
    bench::ChildUsage usage;
    if (!bench::RunNongli({"convert", "-"}, input, usage)) {
      state.SkipWithError("nongli convert - failed");
      break;
    }
    cpu += usage.CpuSeconds;
    peak = std::max(peak, usage.PeakKilobytes);
  }
  ::unlink(input.c_str());
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
  state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024;
}

// 73,049 lines, 200 year tables.
void BM_ConvertAllDays1901To2100Process(benchmark::State& state) { ConvertBenchmark(state, 1901, 2100, true); }
BENCHMARK(BM_ConvertAllDays1901To2100Process)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Days 1, 11 and 21 of every month (1582-10-11 never was), 529,595 lines, 14,711 year tables.
void BM_ConvertThreeDatesAMonthAllYearsProcess(benchmark::State& state) {
  ConvertBenchmark(state, FirstCivilYear, LastCivilYear, false);
}
BENCHMARK(BM_ConvertThreeDatesAMonthAllYearsProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace nongli

BENCHMARK_MAIN();
