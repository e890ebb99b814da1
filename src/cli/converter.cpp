#include "cli/converter.h"

#include <algorithm>
#include <thread>

#include "lunar/bulk.h"
#include "lunar/lunar_date.h"

namespace nongli::cli {
namespace {

// Enough for every civil year of a long list; a list beyond it starts afresh.
constexpr size_t MaxTables = 4096;
// Years missing between two wanted ones are computed along when the gap is this small:
// one extra table is cheaper than giving up the parallel build.
constexpr int32_t MaxGap = 2;

unsigned Threads() { return std::max(1u, std::thread::hardware_concurrency()); }

}  // namespace

void LunarConverter::Prepare(std::vector<int32_t> civilYears) {
  std::sort(civilYears.begin(), civilYears.end());
  civilYears.erase(std::unique(civilYears.begin(), civilYears.end()), civilYears.end());
  std::erase_if(civilYears, [this](int32_t year) { return tables_.count(year) != 0; });
  if (civilYears.empty()) return;
  if (tables_.size() + civilYears.size() > MaxTables) tables_.clear();

  for (size_t start = 0; start < civilYears.size();) {
    size_t end = start + 1;
    while (end < civilYears.size() && civilYears[end] - civilYears[end - 1] <= MaxGap) ++end;
    const int32_t first = civilYears[start], last = civilYears[end - 1];
    std::vector<LunarYearTableRecord> built = ComputeLunarYears(first, last, Threads());
    for (LunarYearTableRecord& table : built) {
      const int32_t year = table.CachedYear;
      tables_.try_emplace(year, std::move(table));
    }
    start = end;
  }
}

const LunarYearTableRecord& LunarConverter::Table(int32_t civilYear) {
  auto found = tables_.find(civilYear);
  if (found == tables_.end()) {
    if (tables_.size() >= MaxTables) tables_.clear();
    found = tables_.emplace(civilYear, ComputeLunarYear(civilYear)).first;
  }
  return found->second;
}

std::string LunarConverter::Text(long double jd, int32_t civilYear) {
  const LunarYearTableRecord& table = Table(civilYear);
  return LunarDateText(LunarDateIn(table, jd), table);
}

}  // namespace nongli::cli
