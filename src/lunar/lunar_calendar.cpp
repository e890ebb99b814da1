#include "lunar/lunar_calendar.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace nongli {
namespace {

std::shared_ptr<const LunarYearMonths> ComputeMonths(int32_t civilYear) {
  const LunarYearTable table = ComputeLunarYearTable(civilYear);
  return std::make_shared<const LunarYearMonths>(LunarYearMonths{table.CivilYear, table.Months});
}

}  // namespace

void LunarCalendar::Keep(int32_t civilYear, std::shared_ptr<const LunarYearMonths> months) {
  if (years_.size() >= capacity_) years_.clear();
  years_.emplace(civilYear, std::move(months));
}

std::shared_ptr<const LunarYearMonths> LunarCalendar::Months(int32_t civilYear) {
  {
    const std::lock_guard lock(mutex_);
    const auto found = years_.find(civilYear);
    if (found != years_.end()) return found->second;
  }
  // Computed without the lock, so that other years can be looked up meanwhile; a thread that
  // computed the same year at the same time keeps its own copy, which is equal.
  std::shared_ptr<const LunarYearMonths> months = ComputeMonths(civilYear);
  const std::lock_guard lock(mutex_);
  ++computed_;
  const auto found = years_.find(civilYear);
  if (found != years_.end()) return found->second;
  Keep(civilYear, months);
  return months;
}

LunarDate LunarCalendar::DateOf(const CivilDate& date) { return LunarDateIn(*Months(date.Year), date); }

void LunarCalendar::Prepare(std::vector<int32_t> civilYears, unsigned threads) {
  std::sort(civilYears.begin(), civilYears.end());
  civilYears.erase(std::unique(civilYears.begin(), civilYears.end()), civilYears.end());
  {
    const std::lock_guard lock(mutex_);
    std::erase_if(civilYears, [this](int32_t year) { return years_.count(year) != 0; });
  }
  if (civilYears.empty()) return;

  std::vector<std::shared_ptr<const LunarYearMonths>> built(civilYears.size());
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  const auto work = [&] {
    try {
      for (std::size_t i = next++; i < civilYears.size(); i = next++) built[i] = ComputeMonths(civilYears[i]);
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
  computed_ += built.size();
  for (std::size_t i = 0; i < built.size(); ++i) Keep(civilYears[i], std::move(built[i]));
}

uint64_t LunarCalendar::TablesComputed() const {
  const std::lock_guard lock(mutex_);
  return computed_;
}

}  // namespace nongli
