#include "lunar/lunar_calendar.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace nongli {

void LunarCalendar::Keep(int32_t civilYear, std::shared_ptr<const LunarYearTable> table) {
  if (tables_.size() >= capacity_) tables_.clear();
  tables_.emplace(civilYear, std::move(table));
  ++computed_;
}

std::shared_ptr<const LunarYearTable> LunarCalendar::Table(int32_t civilYear) {
  {
    const std::lock_guard lock(mutex_);
    const auto found = tables_.find(civilYear);
    if (found != tables_.end()) return found->second;
  }
  // Computed without the lock, so that other years can be looked up meanwhile; a thread that
  // computed the same year at the same time keeps its own copy, which is equal.
  auto table = std::make_shared<const LunarYearTable>(ComputeLunarYearTable(civilYear));
  const std::lock_guard lock(mutex_);
  const auto found = tables_.find(civilYear);
  if (found != tables_.end()) return found->second;
  Keep(civilYear, table);
  return table;
}

LunarDate LunarCalendar::DateOf(const CivilDate& date) { return LunarDateIn(*Table(date.Year), date); }

void LunarCalendar::Prepare(std::vector<int32_t> civilYears, unsigned threads) {
  std::sort(civilYears.begin(), civilYears.end());
  civilYears.erase(std::unique(civilYears.begin(), civilYears.end()), civilYears.end());
  {
    const std::lock_guard lock(mutex_);
    std::erase_if(civilYears, [this](int32_t year) { return tables_.count(year) != 0; });
  }
  if (civilYears.empty()) return;

  std::vector<std::shared_ptr<const LunarYearTable>> built(civilYears.size());
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  const auto work = [&] {
    try {
      for (std::size_t i = next++; i < civilYears.size(); i = next++) {
        built[i] = std::make_shared<const LunarYearTable>(ComputeLunarYearTable(civilYears[i]));
      }
    } catch (...) {
      if (!failed.exchange(true)) failure = std::current_exception();
    }
  };
  const std::size_t workers = std::min<std::size_t>(std::max(threads, 1u), civilYears.size());
  std::vector<std::thread> pool;
  for (std::size_t w = 1; w < workers; ++w) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);

  const std::lock_guard lock(mutex_);
  if (tables_.size() + built.size() > capacity_) tables_.clear();
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (tables_.size() >= capacity_) break;
    tables_.emplace(civilYears[i], std::move(built[i]));
    ++computed_;
  }
}

uint64_t LunarCalendar::TablesComputed() const {
  const std::lock_guard lock(mutex_);
  return computed_;
}

}  // namespace nongli
