// The month model, for a month of a year not yet cached and of the cached year, and the
// terminal program converting every day of 1901-2100 as a whole process.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "base/gregorian.h"
#include "lunar/lunar_calendar.h"
#include "lunar/month_view.h"

namespace nongli {
namespace {

void BM_MonthViewOfNewYear(benchmark::State& state) {
  int year = 1901;
  for (auto _ : state) {
    LunarCalendar calendar;  // no year table kept yet
    benchmark::DoNotOptimize(BuildMonthView(MakeDate(year, 2, 10), calendar));
    year = year == 2100 ? 1901 : year + 1;
  }
}
BENCHMARK(BM_MonthViewOfNewYear)->Unit(benchmark::kMillisecond);

void BM_MonthViewOfCachedYear(benchmark::State& state) {
  LunarCalendar calendar;
  BuildMonthView(MakeDate(2024, 2, 10), calendar);
  int month = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(BuildMonthView(MakeDate(2024, month, 10), calendar));
    month = month % 12 + 1;
  }
}
BENCHMARK(BM_MonthViewOfCachedYear)->Unit(benchmark::kMillisecond);

// Every day of 1901-2100, one Y-M-D per line, in a file to feed the program.
std::string WriteAllDays() {
  std::string path = "/tmp/nongli-bench-days-XXXXXX";
  const int fd = ::mkstemp(path.data());
  std::string text;
  for (int y = 1901; y <= 2100; ++y) {
    for (int m = 1; m <= 12; ++m) {
      for (int day = 1; day <= DaysInMonth(y, m); ++day) {
        char line[32];
        std::snprintf(line, sizeof line, "%d-%02d-%02d\n", y, m, day);
        text += line;
      }
    }
  }
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) path.clear();
  ::close(fd);
  return path;
}

void BM_ConvertAllDays1901To2100Process(benchmark::State& state) {
  const std::string input = WriteAllDays();
  if (input.empty()) {
    state.SkipWithError("cannot write the list of days");
    return;
  }
  for (auto _ : state) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(::open(input.c_str(), O_RDONLY), 0);
      ::dup2(::open("/dev/null", O_WRONLY), 1);
      ::execl(NONGLI_PROGRAM, "nongli", "convert", "-", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("nongli convert - failed");
  }
  ::unlink(input.c_str());
  state.counters["days"] = 73049;
}
BENCHMARK(BM_ConvertAllDays1901To2100Process)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace nongli

BENCHMARK_MAIN();
