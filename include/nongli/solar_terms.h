// The twenty-four solar terms (节气): the moments the Sun's apparent longitude reaches a multiple
// of 15 degrees, in China's civil time (UTC+8).
//
// Accuracy: truncated VSOP87D for the Sun and delta-T from a cubic table; against the U.S.
// Naval Observatory's times of 2024-2025 within a minute. Far from the present, where delta-T
// is extrapolated, a term within minutes of midnight may fall on the neighbouring day of an
// almanac. Range: the civil years -4712..9999.
// Thread safety: values and pure functions; with a LunarCalendar as safe as it is (it locks).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "nongli/date.h"
#include "nongli/error.h"
#include "nongli/export.h"
#include "nongli/moment.h"

namespace nongli::inline v2 {

class LunarCalendar;

// By longitude: value * 15 degrees, from the spring equinox. Even values are the major terms
// (中气, multiples of 30 degrees), which number the lunar months; odd ones the minor terms (节),
// which begin the months of the 八字.
enum class SolarTerm : int8_t {
  ChunFen = 0, QingMing = 1, GuYu = 2, LiXia = 3, XiaoMan = 4, MangZhong = 5,       // 春分 清明 谷雨 立夏 小满 芒种
  XiaZhi = 6, XiaoShu = 7, DaShu = 8, LiQiu = 9, ChuShu = 10, BaiLu = 11,             // 夏至 小暑 大暑 立秋 处暑 白露
  QiuFen = 12, HanLu = 13, ShuangJiang = 14, LiDong = 15, XiaoXue = 16, DaXue = 17,       // 秋分 寒露 霜降 立冬 小雪 大雪
  DongZhi = 18, XiaoHan = 19, DaHan = 20, LiChun = 21, YuShui = 22, JingZhe = 23,         // 冬至 小寒 大寒 立春 雨水 惊蛰
};

constexpr int LongitudeOf(SolarTerm term) { return static_cast<int>(term) * 15; }
constexpr bool IsMajor(SolarTerm term) { return static_cast<int>(term) % 2 == 0; }

struct SolarTermEvent {
  SolarTerm Term = SolarTerm::ChunFen;
  CivilMoment Time;
};

// The solar terms whose UTC+8 civil day lies in a civil year, in date order: 23, 24 or 25 of
// them, as the year's days and the seasons fall. Every year of 1583..9255 holds 24, 小寒 to 冬至.
// Where the calendar has drifted from the seasons a year may begin with another term, and one of
// 365 days may hold 23 and a leap year 25: the Julian years, whose 365.25 days outrun the seasons
// by a day in 128 years (161 of them hold 23 or 25; -4712 runs from 大雪 to 小雪), 1582, which
// lost ten days to the reform (23, 大寒 to 冬至), and from 9256 on, where the Gregorian year and
// the extrapolated delta-T let the terms fall days early (216 years: 9256 holds 25, 小寒 on 1
// January and again on 31 December; 9999 holds 23, 大寒 to 冬至). InvalidDate for year 0
// ("there is no year 0"), OutOfRange outside -4712..9999.
NONGLI_API Result<std::vector<SolarTermEvent>> SolarTermsOfYear(const LunarCalendar& calendar, int32_t year);

// The searches and the day below find the terms SolarTermsOfYear lists, each at its moment
// rounded to the second (moment.h), on its UTC+8 civil day: a term at 00:00:00 UTC+8 belongs
// to the day it begins. They answer for the terms whose UTC+8 civil day lies in
// -4712-01-01 .. 9999-12-31 (the first is 大雪 on -4712-01-09, the last 冬至 on 9999-12-16)
// and for instants whose UTC+8 day does: OutOfRange, with a message naming the date or
// instant, for one outside, and for a search whose answer would lie outside.

// The solar term on a civil day, if any (no day holds two). InvalidDate for a date that does
// not exist, OutOfRange for one outside -4712..9999.
NONGLI_API Result<std::optional<SolarTermEvent>> SolarTermOn(const LunarCalendar& calendar, const CivilDate& date);

// The first term strictly after the instant: a term at `after` itself is not it, the one after
// is. With `term`, the first such term of that name (within a year).
NONGLI_API Result<SolarTermEvent> NextSolarTerm(const LunarCalendar& calendar, sys_seconds after,
                                                std::optional<SolarTerm> term = {});

// The last term at or before the instant: a term at `before` itself is it. With `term`, the
// last such term of that name.
NONGLI_API Result<SolarTermEvent> PreviousSolarTerm(const LunarCalendar& calendar, sys_seconds before,
                                                    std::optional<SolarTerm> term = {});

}  // namespace nongli::inline v2
