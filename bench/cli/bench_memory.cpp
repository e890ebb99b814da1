// Peak resident memory of the terminal program for requests whose output runs to hundreds of
// megabytes: month views of 20,000 and 30,000 months in text and JSON, an iCalendar export of
// a century with 5,000 and 10,000 anniversaries, and one of lunar days, festivals and terms.
// The program writes as it makes its output, so each stays within 32 MB (about 10 MB), as small
// as `convert -`. When each request made its whole output before writing it, the peaks were
// 1.70 GB, 2.47 GB, 114 MB, 1.43 GB, about 2.9 GB and 132 MB in this order.
// Each request runs once; the counters are the child's peak_rss_MB (ru_maxrss from wait4, as
// /usr/bin/time -v reports it) and CPU seconds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "child_process.h"

namespace nongli::bench {
namespace {

// count anniversaries spread over the months and days: 正月初一, 二月初二, ...
std::vector<std::string> Anniversaries(int count) {
  std::vector<std::string> args;
  for (int i = 0; i < count; ++i) {
    args.push_back("--anniversary");
    args.push_back("p" + std::to_string(i) + "=" + std::to_string(i % 12 + 1) + "-" + std::to_string(i % 30 + 1));
  }
  return args;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

void PeakMemory(benchmark::State& state, const std::vector<std::string>& args) {
  ChildUsage usage;
  for (auto _ : state) {
    if (!RunNongli(args, "", usage)) {
      state.SkipWithError("nongli failed");
      return;
    }
  }
  state.counters["peak_rss_MB"] = static_cast<double>(usage.PeakKilobytes) / 1024;
  state.counters["cpu_s"] = usage.CpuSeconds;
}

const struct {
  const char* Name;
  std::vector<std::string> Args;
} Requests[] = {
    {"MonthViewJson20000Months", {"-A", "10000", "-B", "10000", "--json", "6", "5000"}},
    {"MonthViewJson30000Months", {"-n", "10000", "-A", "10000", "-B", "10000", "--json", "6", "5000"}},
    {"MonthViewText30000Months", {"-n", "10000", "-A", "10000", "-B", "10000", "6", "5000"}},
    {"IcsCentury5000Anniversaries", Joined({"ics", "1900..1999"}, Anniversaries(5000))},
    {"IcsCentury10000Anniversaries", Joined({"ics", "1900..1999"}, Anniversaries(10000))},
    {"IcsCenturyLunarDaysFestivalsTerms", {"ics", "9900..9999", "--lunar-days", "--festivals", "--terms"}},
};

const bool registered = [] {
  for (const auto& request : Requests) {
    benchmark::RegisterBenchmark((std::string("BM_PeakMemory/") + request.Name).c_str(), PeakMemory, request.Args)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
  }
  return true;
}();

}  // namespace
}  // namespace nongli::bench

BENCHMARK_MAIN();
