// What a LunarCalendar keeps: the months and the solar terms of the solstice years it has
// computed, by year. The engine's own functions read them through StoreOf.
// Thread safety: the store locks; the years it hands out are immutable values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "lunar/solstice_year.h"
#include "nongli/calendar.h"

namespace nongli::inline v2 {

class LunarCalendar::Store {
 public:
  explicit Store(std::size_t capacity) : capacity_(capacity) {}

  // The months and the solar terms of a solstice year (astronomical numbering), computed on
  // first use.
  std::shared_ptr<const SolsticeYearMonths> Months(int32_t solsticeYear);
  std::shared_ptr<const SolsticeYearTerms> Terms(int32_t solsticeYear);

  // The solstice year and month that hold a day of the range.
  struct Place {
    std::shared_ptr<const SolsticeYearMonths> Year;
    int Month;
  };
  Place PlaceOf(sys_days day);

  // The lunar date of a day of the range.
  LunarDate DateOf(sys_days day);

  // Computes the months of these solstice years that are not kept yet on `threads` threads.
  void Prepare(std::vector<int32_t> solsticeYears, unsigned threads);

  uint64_t YearsComputed() const;

 private:
  template <class Year>
  using Years = std::unordered_map<int32_t, std::shared_ptr<const Year>>;
  template <class Year>
  std::shared_ptr<const Year> Kept(Years<Year>& years, int32_t year, Year (*compute)(int32_t));
  void Keep(int32_t year, std::shared_ptr<const SolsticeYearMonths> months);

  std::size_t capacity_;
  mutable std::mutex mutex_;
  Years<SolsticeYearMonths> months_;
  Years<SolsticeYearTerms> terms_;
  uint64_t computed_ = 0;
};

LunarCalendar::Store& StoreOf(const LunarCalendar& calendar);

// Whether a day lies in -4712-01-01 .. 9999-12-31.
bool InRange(sys_days day);

}  // namespace nongli::inline v2
