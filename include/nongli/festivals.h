// Festivals and observance days as identifiers, the festivals of a day and of a year, and the
// Western star signs. Names in every script: Names (names.h).
// Thread safety: values and pure functions; with a LunarCalendar as safe as it is (it locks).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "nongli/date.h"
#include "nongli/error.h"
#include "nongli/export.h"
#include "nongli/lunar_date.h"
#include "nongli/solar_terms.h"

namespace nongli::inline v2 {

class LunarCalendar;

enum class Festival : int8_t {
  // On days of the lunar calendar.
  SpringFestival = 0,         // 春节, 正月初一
  LanternFestival = 1,        // 元宵节, 正月十五
  DragonBoatFestival = 2,     // 端午节, 五月初五
  QixiFestival = 3,           // 七夕节, 七月初七
  MidAutumnFestival = 4,      // 中秋节, 八月十五
  DoubleNinthFestival = 5,    // 重阳节, 九月初九
  LabaFestival = 6,           // 腊八节, 腊月初八
  NorthernLittleNewYear = 7,  // 北小年, 腊月廿三
  SouthernLittleNewYear = 8,  // 南小年, 腊月廿四
  NewYearsEve = 9,            // 除夕, the last day of the lunar year
  // On days of the Gregorian calendar, by month. The values are fixed: an observance whose day
  // changes keeps its place (MilkDay, FootballDay).
  NewYearsDay = 10, WetlandsDay = 11, MeteorologyDay = 12, ValentinesDay = 13,  // 01-01 02-02 02-10 02-14
  EarCareDay = 14, WomensDay = 15, ArborDay = 16, PoliceDay = 17,              // 03-03 03-08 03-12 03-14
  ConsumerRightsDay = 18, ForestsDay = 19, WaterDay = 20, MeteorologicalDay = 21,  // 03-15 03-21 03-22 03-23
  AprilFoolsDay = 22, HealthDay = 23, EarthDay = 24,                           // 04-01 04-07 04-22
  LabourDay = 25, YouthDay = 26, RedCrossDay = 27, NursesDay = 28,             // 05-01 05-04 05-08 05-12
  FamiliesDay = 29, TelecommunicationDay = 30, MuseumDay = 31,                 // 05-15 05-17 05-18
  HelpingTheDisabledDay = 32, MilkDay = 33, NoTobaccoDay = 34, MothersDay = 35,  // 3rd Sunday, 06-01, 05-31, 2nd Sunday
  ChildrensDay = 36, EnvironmentDay = 37, EyeCareDay = 38, OlympicDay = 39,    // 06-01 06-05 06-06 06-23
  LandDay = 40, AntiDrugDay = 41, FathersDay = 42,                             // 06-25 06-26, 3rd Sunday
  PartyFoundingDay = 43, PopulationDay = 44,                                   // 07-01 07-11
  ArmyDay = 45,                                                                // 08-01
  LiteracyDay = 46, TeachersDay = 47, PeaceDay = 48, LoveTeethDay = 49,        // 09-08 09-10 09-21 09-20
  DeafDay = 50, TourismDay = 51,                                               // 4th Sunday, 09-27
  NationalDay = 52, AnimalDay = 53, SeniorCitizensDay = 54, HabitatDay = 55,   // 10-01 10-04 10-01, 1st Monday
  PostDay = 56, WhiteCaneDay = 57, FoodDay = 58, Halloween = 59,               // 10-09 10-15 10-16 10-31
  JournalistsDay = 60, FireSafetyDay = 61, StudentsDay = 62, Thanksgiving = 63,  // 11-08 11-09 11-17, 4th Thursday
  FootballDay = 64, ChristmasEve = 65, ChristmasDay = 66,                      // 05-25 12-24 12-25
};
inline constexpr int FestivalCount = static_cast<int>(Festival::ChristmasDay) + 1;

// Whether a festival falls on a day of the lunar calendar (春节 .. 除夕).
constexpr bool IsLunarFestival(Festival festival) {
  const int value = static_cast<int>(festival);
  return value >= static_cast<int>(Festival::SpringFestival) && value <= static_cast<int>(Festival::NewYearsEve);
}

// Every Gregorian festival of a day. Where several fall on one day, an observance on a weekday
// comes after a fixed day it falls on, and a fixed day after an observance that came to share it
// (儿童节 after 牛奶日, 爱牙日 after 国际和平日's Tuesday, 旅游日 after 国际聋人节's Sunday). Some
// fall on a weekday of the month: Mother's Day, 助残日 the third Sunday of May, Father's Day,
// 国际聋人节 the fourth Sunday of September, World Habitat Day the first Monday of October,
// Thanksgiving. Observances first held in a known year (国庆节 1950) are absent before it.
// 国际和平日 and Thanksgiving fall by the rule of each year: the General Assembly's opening day
// until 2001, then 21 September; the last Thursday of November until 1938, the proclaimed days
// of 1939-1941, then the fourth Thursday.
NONGLI_API std::vector<Festival> GregorianFestivalsOf(const std::chrono::year_month_day& date);

// Every festival of a civil date of the years 1..9999: the lunar one first, then the Gregorian
// ones, which before 1582-10-15 fall on the day's proleptic Gregorian date, as the month grid
// counts it. InvalidDate for a date that does not exist (2024-02-30), then OutOfRange for one
// outside the years 1..9999.
NONGLI_API Result<std::vector<Festival>> FestivalsOfDay(const LunarCalendar& calendar, const CivilDate& date);

// The festival on a lunar month and day (春节, 元宵节 ... 南小年); leap months have none.
NONGLI_API std::optional<Festival> LunarFestivalOn(const LunarDate& date);

// The lunar festival of a day: given the lunar date of the day after too, also 除夕, the day
// before 正月初一, however long the twelfth month.
NONGLI_API std::optional<Festival> LunarFestivalOf(const LunarDate& date, const LunarDate& nextDay);

// What happens on a day of a year: a festival (IsLunarFestival tells a lunar one from a
// Gregorian one), or a solar term with its moment (UTC+8).
struct YearEvent {
  CivilDate Date;
  std::variant<Festival, SolarTermEvent> What;
};

// The festivals and solar terms of a civil year of 1..9999 in date order, on a day the lunar
// festival first, then every Gregorian one (the one the month grid shows last), then the term.
// InvalidDate for year 0, OutOfRange for another year.
NONGLI_API Result<std::vector<YearEvent>> EventsOfYear(const LunarCalendar& calendar, int32_t year);

enum class StarSign : int8_t {
  Capricorn = 0, Aquarius = 1, Pisces = 2, Aries = 3, Taurus = 4, Gemini = 5,
  Cancer = 6, Leo = 7, Virgo = 8, Libra = 9, Scorpio = 10, Sagittarius = 11,
};

// The star sign of a month and day; 23 August is Virgo, 29 February Pisces. InvalidMonth for a
// month outside 1..12, InvalidDate for a day its month never has (2/30, 4/31, day 0), the
// message naming it: "day 31 of month 4 does not exist".
NONGLI_API Result<StarSign> StarSignOf(std::chrono::month_day date);

}  // namespace nongli::inline v2
