// The calendar's names in three scripts: Simplified Chinese (zh-Hans), Traditional Chinese
// (zh-Hant, by OpenCC's conversions for Taiwan or Hong Kong) and English, for every identifier
// of the library and the forms of lunar dates and cyclic years; and the stable ASCII identifiers
// (IdOf) that programs match instead of a name.
//
// English: the solar terms by the names China publishes (Start of Spring, Rain Water ...),
// stems and branches in pinyin (Jiachen), lunar months and days by number (Leap Month 4, Day 15).
// Thread safety: a Names is immutable once made and may be used from several threads; copies
// share its tables. Making one for Traditional Chinese loads OpenCC's dictionaries and converts
// every name of the tables once (milliseconds), so keep one; its names then cost what the
// Simplified ones do.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "nongli/almanac.h"
#include "nongli/cycle.h"
#include "nongli/error.h"
#include "nongli/export.h"
#include "nongli/festivals.h"
#include "nongli/holidays.h"
#include "nongli/lunar_date.h"
#include "nongli/solar_terms.h"

namespace nongli::inline v2 {

namespace name_tables {
struct Name;
}

enum class Script { Simplified = 0, Traditional = 1, English = 2 };

// Whose usage Traditional characters follow.
enum class TraditionalStandard { Taiwan = 0, HongKong = 1 };

class NONGLI_API Names {
 public:
  explicit Names(Script script = Script::Simplified, TraditionalStandard standard = TraditionalStandard::Taiwan);
  ~Names();
  Names(const Names&);
  Names& operator=(const Names&);

  Script script() const { return script_; }
  TraditionalStandard standard() const { return standard_; }

  std::string Of(SolarTerm term) const;      // 立春; Start of Spring
  // A festival's full name: 国际博物馆日; International Museum Day. Lists, info panels and
  // calendars give it; the forms a day cell has room for are the programs' own.
  std::string Of(Festival festival) const;
  std::string Of(StarSign sign) const;       // 水瓶座; Aquarius
  std::string Of(Holiday holiday) const;     // 国庆节; National Day
  std::string Of(const HolidayItem& item) const;  // 中秋节、国庆节; Mid-Autumn Festival and National Day
  std::string Of(DayKind kind) const;        // 休, 班, "", 休; off, workday, "", off
  std::string Of(Region region) const;       // 中国大陆, 臺灣, 香港, 澳門; Mainland China, Taiwan ...
  std::string Of(MoonPhase phase) const;     // 望; Full Moon
  std::string Of(NinePeriod period) const;   // 三九; Third Nine
  std::string Of(DogPeriod period) const;    // 中伏; Middle Fu
  std::string Of(PlumRain day) const;        // 入梅; Start of Plum Rain
  std::string Of(TraditionalDay day) const;  // 龙抬头; Longtaitou Festival
  std::string Of(const Pentad& pentad) const;  // 东风解冻; East winds thaw the ice
  // The day of a period, all in this script: 三九第5天; Third Nine, day 5.
  std::string PeriodDayText(const PeriodDay<NinePeriod>& day) const;
  std::string PeriodDayText(const PeriodDay<DogPeriod>& day) const;
  std::string PeriodDayText(const PeriodDay<MoonPhase>& day) const;  // 望第3天; Full Moon, day 3

  // The stems 0..9 and branches 0..11 by number; OutOfRange for another, naming it.
  Result<std::string> Stem(int stem) const;      // 甲; Jia
  Result<std::string> Branch(int branch) const;  // 辰; Chen
  Result<std::string> Animal(int branch) const;  // 龙; Dragon
  std::string Cycle(CyclePlace place) const;     // 甲辰; Jiachen
  std::string CyclicYear(int32_t lunarYear) const;  // 甲辰; Jiachen 甲辰
  std::string ZodiacYear(int32_t lunarYear) const;  // 甲辰龙; Jiachen 甲辰, Year of the Dragon

  // Lunar months 1..12 (InvalidMonth for another) and days 1..30 (InvalidDay), naming the value.
  Result<std::string> LunarMonthStem(int month) const;         // 正 .. 冬 腊; the number in English
  Result<std::string> LunarMonth(int month, bool leap) const;  // 正月, 闰四月; Month 1, Leap Month 4
  Result<std::string> LunarDay(int day) const;                 // 初一 .. 廿 .. 三十; Day 1
  std::string MonthDayText(const nongli::LunarMonthDay& monthDay) const;  // 正月初一; Month 1, Day 1
  // 甲辰年正月初一; Month 1, Day 1, Jiachen 甲辰 (Year of the Dragon)
  std::string LunarDateText(const LunarDate& date) const;

  std::string GregorianMonth(std::chrono::month month) const;        // 一月; January
  std::string Weekday(std::chrono::weekday weekday) const;           // 星期日; Sunday
  std::string WeekdayShort(std::chrono::weekday weekday) const;      // 星期日; Sun

  // Any Chinese text in this script: converted for Traditional, as it is otherwise; the names
  // with a Traditional form of their own keep it inside the text. InvalidText for bytes that
  // are no UTF-8. The one name of this class that runs OpenCC on each call.
  Result<std::string> Text(std::string_view simplified) const;

  // Names never throw. A value the type lets through but that names nothing (an enumeration's
  // value cast from another int, a month or weekday that is not ok(), a lunar month and day or a
  // date whose MonthDay() is not ok(), a pentad's place outside 1..3) has the empty name "".

 private:
  // A name of the tables in this script.
  std::string In(const name_tables::Name& entry) const;
  template <class Table, class Enum, class Field>
  std::string NameOf(const Table& table, Enum value, Field field) const;
  // A Simplified text of the tables (a month's stem, a lunar day) in this script.
  std::string Converted(std::string_view tableText) const;
  std::string DayOfPeriod(std::string period, int day) const;  // "" for a period that names nothing
  // Of a month 1..12 and a day 1..30.
  std::string MonthStemOf(int month) const;
  std::string MonthOf(int month, bool leap) const;
  std::string DayOf(int day) const;
  Script script_;
  TraditionalStandard standard_;
  // For Traditional only: OpenCC, and the names of the tables converted when the Names was made.
  class Converter;
  std::shared_ptr<const Converter> converter_;
};

// Identifiers: ASCII, the same in every script and language, never changed once published (a
// name may be corrected, its identifier stays), so that programs reading nongli's output and
// calendars that imported its events match them instead of a display name. Unique within their
// kind; across the kinds a year's list mixes (festivals, terms, 数九, 伏, 梅, traditional days)
// too. The scheme of each kind:
//   SolarTerm      the English name in lowerCamelCase: "startOfSpring", "frostsDescent"
//   Festival       the identifier of Festival in lowerCamelCase: "springFestival", "museumDay"
//   Holiday        the identifier of Holiday in lowerCamelCase: "midAutumn", "nationalDay"
//   HolidayItem    its holidays' identifiers joined by "+" in the notice's order:
//                  "midAutumn+nationalDay"
//   MoonPhase      the English name in lowerCamelCase: "newMoon", "fullMoon"
//   NinePeriod, DogPeriod, PlumRain   the English name in lowerCamelCase: "thirdNine",
//                  "middleFu", "startOfPlumRain"
//   TraditionalDay the identifier of TraditionalDay in lowerCamelCase: "longtaitou", "coldFood"
//   Pentad         its solar term's identifier and its place 1..3: "startOfSpring1"
//   DayKind        "ordinary", "dayOff", "makeUpWorkday", "statutory"
//   Region         "cn", "tw", "hk", "mo"
// A value outside its enumeration (or a pentad's place outside 1..3) has the identifier "" (and a
// holiday item with such a holiday too).
// Pure functions; safe on any thread. The const char* identifiers are static strings.
NONGLI_API const char* IdOf(SolarTerm term);
NONGLI_API const char* IdOf(Festival festival);
NONGLI_API const char* IdOf(Holiday holiday);
NONGLI_API std::string IdOf(const HolidayItem& item);
NONGLI_API const char* IdOf(MoonPhase phase);
NONGLI_API const char* IdOf(NinePeriod period);
NONGLI_API const char* IdOf(DogPeriod period);
NONGLI_API const char* IdOf(PlumRain day);
NONGLI_API const char* IdOf(TraditionalDay day);
NONGLI_API std::string IdOf(const Pentad& pentad);
NONGLI_API const char* IdOf(DayKind kind);
NONGLI_API const char* IdOf(Region region);

}  // namespace nongli::inline v2
