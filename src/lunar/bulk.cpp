// Year tables are independent of one another, so a range of them is shared out among threads.
#include "lunar/bulk.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace nongli {

std::vector<LunarYearTableRecord> ComputeLunarYears(int32_t first, int32_t last, unsigned threads) {
  std::vector<int32_t> years;
  for (int64_t y = first; y <= last; ++y)
    if (y != 0) years.push_back(static_cast<int32_t>(y));
  std::vector<LunarYearTableRecord> tables(years.size());

  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  const auto work = [&] {
    try {
      for (std::size_t i = next++; i < years.size(); i = next++) tables[i] = ComputeLunarYear(years[i]);
    } catch (...) {
      if (!failed.exchange(true)) failure = std::current_exception();
    }
  };

  // The calling thread works too; no more threads than years.
  const std::size_t workers = std::min<std::size_t>(std::max(threads, 1u), std::max<std::size_t>(years.size(), 1));
  std::vector<std::thread> pool;
  for (std::size_t h = 1; h < workers; ++h) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  return tables;
}

}  // namespace nongli
