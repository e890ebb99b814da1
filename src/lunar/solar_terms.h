// The solar terms and lunar month starts of a Gregorian year as the solar-term table lists
// them, computed on their own, without a year table: one row per lunar month from the month
// after the winter-solstice month of the year before, with the month's minor term, its major
// term and its first day. 12 rows, or 13 in a year with a leap month; the rows of the winter
// solstice of the year itself come only with the thirteenth. Values; safe on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "astro/calendar_fields.h"
#include "astro/julian_day.h"
#include "astro/local_day.h"
#include "astro/moment.h"

namespace nongli {

struct SolarTerm {
  int Index = 0;  // into SolarTermNames: the Sun's apparent longitude reaches 15 Index degrees
  TtMoment Moment;
};

struct MonthStart {
  int Number = 1;     // 1 (正) .. 12 (腊)
  bool Leap = false;  // named after the month before it, with 闰 for 月: 四闰小
  int Days = 29;      // 29 or 30
  TtMoment Moment;    // of its new moon
  LocalDay Day;       // its first day
};

struct SolarTermRow {
  SolarTerm Minor;  // 大雪 in the first row, 小寒 in the second ...
  SolarTerm Major;  // 冬至 in the first row, 大寒 in the second ...
  MonthStart Month;
};

struct SolarTermYear {
  int32_t Year = 0;
  std::vector<SolarTermRow> Rows;
};

// 28 solar-term and 14 new-moon searches.
SolarTermYear ComputeSolarTermYear(int32_t year);

// The columns of the table. The minor-term column shows Terrestrial Time + 8 h, delta-T not
// taken off; the major-term and month columns show UTC+8 civil time.
enum class TermColumn { MinorTerm, MajorTerm, MonthStart };

// The date and time a column shows for a moment.
CalendarFields ShownFields(TermColumn column, TtMoment moment);

// A moment as UTC+8 civil time, delta-T taken off and rounded to the second as the major-term
// column shows it, with the date in the calendar of the dates users give (Julian before
// 1582-10-15); a second rounded up to midnight belongs to the next day.
struct CivilMoment {
  CivilDate Date;
  int Hour = 0, Minute = 0, Second = 0;
  int64_t Seconds = 0;  // from the midnight that began Julian Day number 0, for comparisons
};
CivilMoment CivilMomentOf(TtMoment moment);

// The seconds of the start of a civil time of day, on the scale of CivilMoment::Seconds.
int64_t CivilSecondsOf(const CivilDate& date, int hour, int minute, int second);

// 腊月大, 正月小, 四闰小: the month's stem, 闰 or 月, and 大 for 30 days or 小 for 29.
std::string MonthStartText(const MonthStart& month);

// The table as text: per row "大雪: 2023-12-07 17:33:56 冬至: ... 腊月大: ...", CR LF after
// every row, no heading.
std::string SolarTermTableText(const SolarTermYear& year);

// The heading line above the table and the title of its window, e.g. 2024年24节气时辰表：.
inline constexpr std::string_view SolarTermTableHeading =
    "节气  节气的阳历时间      节气  节气的阳历时间      月份      开始日期及时辰";
std::string SolarTermTableTitle(int32_t year);

}  // namespace nongli
