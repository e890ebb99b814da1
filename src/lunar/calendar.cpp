#include "nongli/calendar.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>

#include "base/day_count.h"
#include "lunar/calendar_store.h"

namespace nongli::inline v2 {

template <class Year>
std::shared_ptr<const Year> LunarCalendar::Store::Kept(Years<Year>& years, int32_t year, Year (*compute)(int32_t)) {
  {
    const std::lock_guard lock(mutex_);
    const auto found = years.find(year);
    if (found != years.end()) return found->second;
  }
  // Computed without the lock, so that other years can be looked up meanwhile; a thread that
  // computed the same year at the same time keeps its own copy, which is equal.
  auto computed = std::make_shared<const Year>(compute(year));
  const std::lock_guard lock(mutex_);
  if constexpr (std::is_same_v<Year, SolsticeYearMonths>) ++computed_;
  const auto found = years.find(year);
  if (found != years.end()) return found->second;
  if (years.size() >= capacity_) years.clear();
  years.emplace(year, computed);
  return computed;
}

std::shared_ptr<const SolsticeYearMonths> LunarCalendar::Store::Months(int32_t solsticeYear) {
  return Kept(months_, solsticeYear, &ComputeSolsticeYearMonths);
}

std::shared_ptr<const SolsticeYearTerms> LunarCalendar::Store::Terms(int32_t solsticeYear) {
  return Kept(terms_, solsticeYear, &ComputeSolsticeYearTerms);
}

LunarCalendar::Store::Place LunarCalendar::Store::PlaceOf(sys_days day) {
  const int32_t near = SolsticeYearNear(day);
  std::shared_ptr<const SolsticeYearMonths> year = Months(near);
  int month = year->MonthHolding(day);
  if (month < 0) {
    year = Months(day < year->Months[0].Start.Day ? near - 1 : near + 1);
    month = year->MonthHolding(day);
  }
  if (month < 0) throw std::logic_error("a day outside the solstice years around it");
  return {std::move(year), month};
}

namespace {

LunarDate DateIn(const LunarMonth& month, sys_days day) {
  LunarDate lunar;
  lunar.Year = month.LunarYear;
  lunar.Month = month.Number;
  lunar.Leap = month.Leap;
  lunar.Day = static_cast<int>((day - month.Start.Day).count()) + 1;
  lunar.MonthDays = month.Days;
  return lunar;
}

}  // namespace

LunarDate LunarCalendar::Store::DateOf(sys_days day) {
  // A day of a kept year is read under the lock, without taking a share of its year: the
  // lookup most programs make, millions of times in a conversion.
  const int32_t near = SolsticeYearNear(day);
  {
    const std::lock_guard lock(mutex_);
    const auto found = months_.find(near);
    if (found != months_.end()) {
      const int month = found->second->MonthHolding(day);
      if (month >= 0) return DateIn(found->second->Months[month], day);
    }
  }
  const Place place = PlaceOf(day);
  return DateIn(place.Year->Months[place.Month], day);
}

void LunarCalendar::Store::Prepare(std::vector<int32_t> solsticeYears, unsigned threads) {
  std::sort(solsticeYears.begin(), solsticeYears.end());
  solsticeYears.erase(std::unique(solsticeYears.begin(), solsticeYears.end()), solsticeYears.end());
  {
    const std::lock_guard lock(mutex_);
    std::erase_if(solsticeYears, [this](int32_t year) { return months_.count(year) != 0; });
  }
  if (solsticeYears.empty()) return;

  std::vector<std::shared_ptr<const SolsticeYearMonths>> built(solsticeYears.size());
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::atomic<bool> failed{false};
  const auto work = [&] {
    try {
      for (std::size_t i = next++; i < solsticeYears.size(); i = next++) {
        built[i] = std::make_shared<const SolsticeYearMonths>(ComputeSolsticeYearMonths(solsticeYears[i]));
      }
    } catch (...) {
      if (!failed.exchange(true)) failure = std::current_exception();
    }
  };
  const std::size_t workers = std::min<std::size_t>(std::max(threads, 1u), solsticeYears.size());
  std::vector<std::thread> pool;
  for (std::size_t w = 1; w < workers; ++w) {
    // A thread the system will not start leaves its share to those that did start: the years
    // are handed out one at a time.
    try {
      pool.emplace_back(work);
    } catch (const std::system_error&) {
      break;
    }
  }
  work();
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);

  const std::lock_guard lock(mutex_);
  computed_ += built.size();
  for (std::size_t i = 0; i < built.size(); ++i) {
    if (months_.size() >= capacity_) months_.clear();
    months_.emplace(solsticeYears[i], std::move(built[i]));
  }
}

uint64_t LunarCalendar::Store::YearsComputed() const {
  const std::lock_guard lock(mutex_);
  return computed_;
}

LunarCalendar::Store& StoreOf(const LunarCalendar& calendar) { return *calendar.store_; }

bool InRange(sys_days day) { return day >= DaysOf({FirstCivilYear, 1, 1}) && day <= DaysOf({LastCivilYear, 12, 31}); }

namespace {

// A day as a message names it: its date, or, beyond the years an int32_t numbers, where no date
// can name it, its count.
std::string DayText(sys_days day) {
  const CivilDate date = CivilDateOf(day);
  if (DaysOf(date) == day) return IsoDateText(date);
  return "day " + std::to_string(day.time_since_epoch().count()) + " from 1970-01-01";
}

}  // namespace

LunarCalendar::LunarCalendar(std::size_t years) : store_(std::make_unique<Store>(years)) {}

LunarCalendar::~LunarCalendar() = default;
LunarCalendar::LunarCalendar(LunarCalendar&&) noexcept = default;
LunarCalendar& LunarCalendar::operator=(LunarCalendar&&) noexcept = default;

Result<LunarDate> LunarCalendar::DateOf(sys_days day) const {
  if (!InRange(day)) {
    return Error{ErrorCode::OutOfRange, DayText(day) + " lies outside the years " +
                                            std::to_string(FirstCivilYear) + " to " + std::to_string(LastCivilYear)};
  }
  return store_->DateOf(day);
}

Result<LunarDate> LunarCalendar::DateOf(const CivilDate& date) const {
  if (std::optional<Error> fault = DateFault(date)) return *std::move(fault);
  return store_->DateOf(DaysOf(date));
}

void LunarCalendar::Prepare(std::span<const sys_days> days, unsigned threads) const {
  std::vector<int32_t> years;
  for (const sys_days day : days)
    if (InRange(day)) years.push_back(SolsticeYearNear(day));
  store_->Prepare(std::move(years), threads);
}

void LunarCalendar::Prepare(sys_days day) const {
  if (InRange(day)) store_->PlaceOf(day);
}

uint64_t LunarCalendar::YearsComputed() const { return store_->YearsComputed(); }

}  // namespace nongli::inline v2
