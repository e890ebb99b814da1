// What the almanacs print beside the lunar date: the four principal phases of the Moon, the
// nine periods of nine days after the winter solstice (数九), the three 伏 of summer, the
// plum-rain season (入梅, 出梅), the 72 pentads (七十二候), and the traditional days 龙抬头,
// 上巳, 寒食, 中元, 寒衣, 下元 and the 社日. Names in every script: Names (names.h).
//
// Moon phases: the moments the Moon's elongation from the Sun reaches 0, 90, 180 and 270
// degrees, found by the same search as the calendar's new moons; every new moon is the one
// that begins a lunar month. Accuracy: within two minutes of the U.S. Naval Observatory's
// times of 2024-2025; far from the present, as for the new moons (calendar.h).
// Time scale: China's civil time, UTC+8; the days are its civil days.
// Range: the civil years -4712..9999; InvalidDate for a date that does not exist or year 0,
// then OutOfRange for a date or year outside them; the message names the value.
// The periods and days follow from the solar terms, the lunar months and the sixty-day cycle:
//   数九: 一九 begins on the day of 冬至, and nine periods of nine days follow it (81 days).
//   三伏: 初伏 begins on the third 庚 day from 夏至 (夏至's day counts when it is 庚), 中伏 ten
//     days later, 末伏 on the first 庚 day from 立秋 (立秋's day counts); 初伏 lasts 10 days, 中伏
//     until 末伏 (10 or 20 days), 末伏 10 days.
//   梅: 入梅 is the first 丙 day from 芒种, 出梅 the first 未 day from 小暑, the term's own day
//     counted (the convention of the almanacs of the lower Yangtze; the weather services of each
//     region declare their own).
//   候: each solar term's three pentads of five days from the term's day, the third until the
//     next term.
//   Traditional days: 龙抬头 二月初二, 上巳 三月初三, 寒食 the day before 清明, 中元 七月十五, 寒衣
//     十月初一, 下元 十月十五 (never in a leap month), 春社 and 秋社 the fifth 戊 day from 立春 and
//     from 立秋 (the term's day counts).
// Thread safety: values and pure functions; with a LunarCalendar as safe as it is (it locks).
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "nongli/date.h"
#include "nongli/error.h"
#include "nongli/export.h"
#include "nongli/solar_terms.h"

namespace nongli::inline v2 {

class LunarCalendar;

enum class MoonPhase : int8_t { NewMoon = 0, FirstQuarter = 1, FullMoon = 2, LastQuarter = 3 };  // 朔 上弦 望 下弦

struct MoonPhaseEvent {
  MoonPhase Phase = MoonPhase::NewMoon;
  CivilMoment Time;  // UTC+8
};

// 一九 .. 九九.
enum class NinePeriod : int8_t {
  First = 0, Second = 1, Third = 2, Fourth = 3, Fifth = 4, Sixth = 5, Seventh = 6, Eighth = 7, Ninth = 8,
};
// 初伏 中伏 末伏.
enum class DogPeriod : int8_t { First = 0, Middle = 1, Last = 2 };
// 入梅 (the first day), 梅雨季 (the days between), 出梅 (the last day).
enum class PlumRain : int8_t { Start = 0, Season = 1, End = 2 };

enum class TraditionalDay : int8_t {
  Longtaitou = 0,  // 龙抬头, 二月初二
  Shangsi = 1,     // 上巳节, 三月初三
  ColdFood = 2,    // 寒食节, the day before 清明
  Zhongyuan = 3,   // 中元节, 七月十五
  Hanyi = 4,       // 寒衣节, 十月初一
  Xiayuan = 5,     // 下元节, 十月十五
  Chunshe = 6,     // 春社, the fifth 戊 day from 立春
  Qiushe = 7,      // 秋社, the fifth 戊 day from 立秋
};

// A pentad (候): the solar term it belongs to and its place, 1 (初候) .. 3 (末候).
struct Pentad {
  SolarTerm Term = SolarTerm::LiChun;
  int Number = 1;
  friend bool operator==(const Pentad&, const Pentad&) = default;
};

// A day of a period: day 1 is its first.
template <class Period>
struct PeriodDay {
  Period Name{};
  int Day = 1;
  friend bool operator==(const PeriodDay&, const PeriodDay&) = default;
};

// The last principal phase at or before a day: day 1 is the phase's own day.
struct MoonDay {
  MoonPhaseEvent Phase;
  int Day = 1;
};

// What the almanac says of one day.
struct DayAlmanac {
  MoonDay Moon;
  std::optional<PeriodDay<NinePeriod>> Nine;
  std::optional<PeriodDay<DogPeriod>> Dog;
  std::optional<PlumRain> Plum;
  Pentad Phenology;
  std::vector<TraditionalDay> Traditional;  // in the order of TraditionalDay; mostly none
};

// The almanac of a civil date of -4712..9999. InvalidDate for a date that does not exist,
// OutOfRange for one outside.
NONGLI_API Result<DayAlmanac> AlmanacOfDay(const LunarCalendar& calendar, const CivilDate& date);

// The principal phases whose UTC+8 civil day lies in a civil year, in time order: 49 or 50, and
// 48 in 1582, whose ten days lost to the reform held one.
// InvalidDate for year 0, OutOfRange outside -4712..9999.
NONGLI_API Result<std::vector<MoonPhaseEvent>> MoonPhasesOfYear(const LunarCalendar& calendar, int32_t year);

// The first principal phase strictly after the instant (a phase at `after` itself is not it),
// or with `phase` the first of that phase, at its moment rounded to the second as
// MoonPhasesOfYear lists it. For instants whose UTC+8 day lies in -4712-01-01 .. 9999-12-31
// and phases whose UTC+8 day does; OutOfRange, naming the instant, for others.
NONGLI_API Result<MoonPhaseEvent> NextMoonPhase(const LunarCalendar& calendar, sys_seconds after,
                                                std::optional<MoonPhase> phase = {});

// The first day of a period or a traditional day: the 数九 or 伏 period that begins, 入梅 or
// 出梅 (PlumRain::Start or End), or the traditional day.
struct AlmanacEvent {
  CivilDate Date;
  std::variant<NinePeriod, DogPeriod, PlumRain, TraditionalDay> What;
};

// The days of a civil year of -4712..9999 on which a 数九 or 伏 period begins, 入梅 and 出梅,
// and the traditional days, in date order (on one day in the order of the alternatives of
// AlmanacEvent::What: 数九, 伏, 梅, traditional days).
// InvalidDate for year 0, OutOfRange outside the years.
NONGLI_API Result<std::vector<AlmanacEvent>> AlmanacOfYear(const LunarCalendar& calendar, int32_t year);

// The pentads of a civil year's days: the first day of each, in date order, with the pentad
// running on from the year before as the first entry on 1 January.
struct PentadStart {
  CivilDate Date;
  Pentad Phenology;
};
NONGLI_API Result<std::vector<PentadStart>> PentadsOfYear(const LunarCalendar& calendar, int32_t year);

}  // namespace nongli::inline v2
