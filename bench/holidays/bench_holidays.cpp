// Costs of the holiday arrangements: reading the user's files, which every month view does
// before it draws, and workday arithmetic over long spans.
//
// Goals: with no user files, WithUserYears costs no more than the shipped calendar alone; with
// a file of 1 MiB (the most a file may hold, MaxHolidayFileBytes) it takes at most 50 ms.
// AddWorkdays answers in about the same time for 10 workdays and for 10^9 (out of range).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nongli/holidays.h>

namespace nongli {
namespace {

// A data folder of its own for the benchmarks that read user files, removed at the end.
class DataHome {
 public:
  explicit DataHome(bool withFolder = true)
      : root_(std::filesystem::temp_directory_path() / ("nongli-bench-holidays-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(withFolder ? Folder() : root_);
    setenv("XDG_DATA_HOME", root_.c_str(), 1);
    setenv("XDG_DATA_DIRS", (root_ / "none").c_str(), 1);
  }
  ~DataHome() {
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DATA_DIRS");
    std::filesystem::remove_all(root_);
  }
  std::filesystem::path Folder() const { return root_ / "nongli" / "holidays"; }

 private:
  std::filesystem::path root_;
};

// A well-formed section of a year, as a user would write it.
std::string Section(int year) {
  const std::string y = std::to_string(year), before = std::to_string(year - 1);
  return "[" + y + "]\nnotice: 国务院办公厅关于" + y + "年部分节假日安排的通知\nnumber: 国办发明电〔" + before +
         "〕9号\nissued: " + before + "-11-05\nsource: https://www.gov.cn/\noff: 元旦 " + y + "-01-01\nwork: 元旦 " +
         before + "-12-30\noff: 春节 " + y + "-02-05.." + y + "-02-11\nwork: 春节 " + y + "-02-14\n";
}

// Sections of the years from 3000 on, as many as fit in `bytes`.
std::string SectionsOf(size_t bytes) {
  std::string text;
  for (int year = 3000; year <= LastCivilYear; ++year) {
    const std::string section = Section(year);
    if (text.size() + section.size() > bytes) break;
    text += section;
  }
  return text;
}

// The shipped calendar alone: what a month view pays with no user files.
void BM_ShippedCalendar(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(HolidayCalendar().Knows(2024));
}
BENCHMARK(BM_ShippedCalendar)->Unit(benchmark::kMicrosecond);

// No folder nongli/holidays at all, the usual case; and an empty one.
void BM_WithUserYearsNoFolder(benchmark::State& state) {
  const DataHome home(false);
  for (auto _ : state) {
    benchmark::DoNotOptimize(HolidayCalendar::WithUserYears().Calendar.Knows(2024));
  }
}
BENCHMARK(BM_WithUserYearsNoFolder)->Unit(benchmark::kMicrosecond);

void BM_WithUserYearsEmptyFolder(benchmark::State& state) {
  const DataHome home;
  for (auto _ : state) {
    benchmark::DoNotOptimize(HolidayCalendar::WithUserYears().Calendar.Knows(2024));
  }
}
BENCHMARK(BM_WithUserYearsEmptyFolder)->Unit(benchmark::kMicrosecond);

// One file of the largest size read: about 3,300 years of well-formed sections.
void BM_WithUserYearsOneMebibyteFile(benchmark::State& state) {
  const DataHome home;
  std::ofstream(home.Folder() / "years.txt") << SectionsOf(MaxHolidayFileBytes);
  const std::vector<Error> faults = HolidayCalendar::WithUserYears().Faults;
  if (!faults.empty()) state.SkipWithError(faults[0].Message.c_str());
  for (auto _ : state) {
    benchmark::DoNotOptimize(HolidayCalendar::WithUserYears().Calendar.Knows(3000));
  }
}
BENCHMARK(BM_WithUserYearsOneMebibyteFile)->Unit(benchmark::kMillisecond);

// One file of the largest size, every line a fault.
void BM_WithUserYearsOneMebibyteOfFaults(benchmark::State& state) {
  const DataHome home;
  std::string text = "[3000]\n";
  while (text.size() + 2 <= MaxHolidayFileBytes) text += "x\n";
  std::ofstream(home.Folder() / "faults.txt") << text;
  for (auto _ : state) {
    benchmark::DoNotOptimize(HolidayCalendar::WithUserYears().Calendar.Knows(3000));
  }
}
BENCHMARK(BM_WithUserYearsOneMebibyteOfFaults)->Unit(benchmark::kMillisecond);

// The most files read, one year each.
void BM_WithUserYearsMostFiles(benchmark::State& state) {
  const DataHome home;
  for (size_t i = 0; i < MaxHolidayFiles; ++i) {
    std::ofstream(home.Folder() / ("year" + std::to_string(i) + ".txt")) << Section(3000 + static_cast<int>(i));
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(HolidayCalendar::WithUserYears().Calendar.Knows(3000));
  }
}
BENCHMARK(BM_WithUserYearsMostFiles)->Unit(benchmark::kMillisecond);

// n workdays from 2024-06-03, forwards; 10^9 lies beyond 9999 and is refused.
void BM_AddWorkdays(benchmark::State& state) {
  const HolidayCalendar holidays;
  const int64_t n = state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(holidays.AddWorkdays({2024, 6, 3}, n).ok());
}
BENCHMARK(BM_AddWorkdays)->Arg(10)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Arg(1'000'000'000)->Unit(benchmark::kMicrosecond);

// The same backwards.
void BM_AddWorkdaysBack(benchmark::State& state) {
  const HolidayCalendar holidays;
  const int64_t n = -state.range(0);
  for (auto _ : state) benchmark::DoNotOptimize(holidays.AddWorkdays({2024, 6, 3}, n).ok());
}
BENCHMARK(BM_AddWorkdaysBack)->Arg(10)->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Arg(1'000'000'000)->Unit(benchmark::kMicrosecond);

// The whole range, -4712 to 9999.
void BM_CountWorkdaysWholeRange(benchmark::State& state) {
  const HolidayCalendar holidays;
  for (auto _ : state) benchmark::DoNotOptimize(holidays.CountWorkdays({FirstCivilYear, 1, 1}, {LastCivilYear, 12, 31}).ok());
}
BENCHMARK(BM_CountWorkdaysWholeRange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nongli

BENCHMARK_MAIN();
