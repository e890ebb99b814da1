// The 24 lunar months around one UTC+8 civil year, with their numbers, leap month and names.
#pragma once

#include <cstdint>
#include <string>

namespace nongli {

struct LunarYearTableRecord {
  int32_t CachedYear = 0;  // historical numbering; 0 before the first build
  long double MajorTermTime[24] = {};  // J2000 days TT
  long double NewMoonTime[24] = {};
  double MajorTermDay[24] = {};  // LocalDayNumber
  double NewMoonDay[24] = {};
  int32_t MonthNumber[25] = {};  // entry k + 1 belongs to month k; LunarMonthNames index after naming
  int32_t LeapIndex = -1;
  std::string MonthName[24];  // GB2312, e.g. 六月, 闰四月
};

// The process-wide cache read by the lookup and the window.
extern LunarYearTableRecord LunarYearTable;

// Makes sure LunarYearTable holds the civil year of the UTC+8 date of jd.
void BuildLunarYear(long double jd);

// The table of one civil year, without touching the cache; safe on several threads at once.
LunarYearTableRecord ComputeLunarYear(int32_t civilYear);

// How many times BuildLunarYear has rebuilt the cache (for tests of the cache).
uint64_t LunarYearBuildCount();

}  // namespace nongli
