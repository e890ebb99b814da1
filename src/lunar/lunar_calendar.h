// The lunar calendar of civil dates, with the year tables it has computed kept for the next
// lookup. The front ends and the tests each own one; nothing is shared behind their backs.
// Thread safety: one LunarCalendar may be used from several threads at once (its methods lock,
// and the tables it hands out are immutable values).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "astro/julian_day.h"
#include "lunar/lunar_date.h"
#include "lunar/year_table.h"

namespace nongli {

class LunarCalendar {
 public:
  // At most `capacity` years are kept (by default every civil year, about 3.5 MB in all); a
  // year beyond that empties the store first.
  explicit LunarCalendar(std::size_t capacity = LastCivilYear - FirstCivilYear + 1) : capacity_(capacity) {}

  // The months of a civil year, computed on first use.
  std::shared_ptr<const LunarYearMonths> Months(int32_t civilYear);

  // The lunar date of a valid civil date (-4712..9999, no year 0).
  LunarDate DateOf(const CivilDate& date);

  // Computes the tables of these civil years that are not kept yet, sharing them out among
  // `threads` threads (the caller's included); for long lists of dates.
  void Prepare(std::vector<int32_t> civilYears, unsigned threads);

  // How many year tables have been computed so far.
  uint64_t TablesComputed() const;

 private:
  void Keep(int32_t civilYear, std::shared_ptr<const LunarYearMonths> months);

  std::size_t capacity_;
  mutable std::mutex mutex_;
  std::unordered_map<int32_t, std::shared_ptr<const LunarYearMonths>> years_;
  uint64_t computed_ = 0;
};

}  // namespace nongli
