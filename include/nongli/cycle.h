// The sixty-cycle (干支, stems and branches) that names years, months, days and hours: place 0 is
// 甲子, and each place pairs the stem of its remainder by 10 (甲 乙 丙 丁 戊 己 庚 辛 壬 癸) with the
// branch of its remainder by 12 (子 丑 寅 卯 辰 巳 午 未 申 酉 戌 亥), whose zodiac animal is the
// year's (鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪). Names in every script: Names (names.h).
// Values and pure functions; safe on any thread.
#pragma once

#include <chrono>
#include <cstdint>

#include "nongli/export.h"

namespace nongli::inline v2 {

struct CyclePlace {
  int Index = 0;  // 0 (甲子) .. 59 (癸亥)
  constexpr int Stem() const { return Index % 10; }    // 0 = 甲 .. 9 = 癸
  constexpr int Branch() const { return Index % 12; }  // 0 = 子 .. 11 = 亥; also the animal, 0 = 鼠 (Rat)
  friend constexpr bool operator==(CyclePlace, CyclePlace) = default;
};

// The place any number of steps from a 甲子, before it too.
constexpr CyclePlace CycleAt(int64_t steps) {
  const int64_t r = steps % 60;
  return {static_cast<int>(r < 0 ? r + 60 : r)};
}

// The place of a stem (0..9) and a branch (0..11) of the same parity: 甲 with 子, 乙 with 丑 ...
// Other ints of the same parity count on around the stems and branches (stem -1 is 癸, branch 12
// is 子); ints of different parity give an unspecified place.
constexpr CyclePlace CycleOf(int stem, int branch) { return CycleAt(int64_t{6} * stem - int64_t{5} * branch); }

// The place of a year, historical numbering (-1 is 1 BC): AD 4 was 甲子, and the cycle runs on
// without a gap across the change of era. For a lunar year (the year of its 正月初一) this is the
// cyclic year of the calendar; the 八字 year changes at 立春 instead (pillars.h).
constexpr CyclePlace CycleOfYear(int32_t year) { return CycleAt(int64_t{year < 0 ? year + 1 : year} - 4); }

// The place of a civil day: the days run on in one cycle without a gap, and 1949-10-01 was
// 甲子 (2000-01-01 戊午). The four pillars' day and the almanac's 庚, 丙, 戊 and 未 days are read
// from it. Any day count: the remainder is taken first, so that none overflows.
constexpr CyclePlace CycleOfDay(std::chrono::sys_days day) {
  // 1949-10-01 is day -7397 from 1970-01-01, and -7397 = 17 (mod 60).
  return CycleAt(static_cast<int64_t>(day.time_since_epoch().count() % 60) + 17);
}

}  // namespace nongli::inline v2
