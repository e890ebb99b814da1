#include "lunar/lunar_date.h"

#include "lunar/names.h"

namespace nongli {
namespace {

// The floored remainder of (year - 3) on the astronomical year (1 BC is 0), so that the sixty-
// year cycle runs on without a gap across the change of era.
std::size_t CycleIndex(int32_t lunarYear, int period) {
  const int64_t year = lunarYear < 0 ? int64_t{lunarYear} + 1 : int64_t{lunarYear};
  const int64_t r = (year - 3) % period;
  return static_cast<std::size_t>(r < 0 ? r + period : r);
}

}  // namespace

std::string CyclicYearText(int32_t lunarYear) {
  return std::string(StemNames[CycleIndex(lunarYear, 10)]) + std::string(BranchNames[CycleIndex(lunarYear, 12)]);
}

std::string ZodiacYearText(int32_t lunarYear) {
  return CyclicYearText(lunarYear) + std::string(AnimalNames[CycleIndex(lunarYear, 12)]);
}

std::string LunarMonthName(int month, bool leap) {
  return (leap ? "闰" : "") + std::string(LunarMonthNames.at(static_cast<std::size_t>(month - 1))) + "月";
}

std::string_view LunarDayName(int day) { return LunarDayNames.at(static_cast<std::size_t>(day - 1)); }

std::string LunarDateText(const LunarDate& date) {
  return CyclicYearText(date.Year) + "年" + LunarMonthName(date.Month, date.Leap) + std::string(LunarDayName(date.Day));
}

}  // namespace nongli
