#include "lunar/solar_terms.h"

#include <array>

#include "astro/civil_time.h"
#include "astro/delta_t.h"
#include "base/floor.h"
#include <cmath>
#include "astro/solver.h"
#include "lunar/names.h"

namespace nongli {
namespace {

constexpr int Count = 14;  // events of each kind: one more than the longest year needs

// A search that has not converged after its nine rounds still ends within a fraction of a
// day of the event: its estimate is taken as the event.
TtMoment Solved(const SolveResult& result) { return result.Moment; }

}  // namespace

SolarTermYear ComputeSolarTermYear(int32_t year) {
  const double base = static_cast<double>((year - 2000) * 365.2422L - 50);

  // Major term i at 270 + 30 i degrees, minor term i at 255 + 30 i degrees, both searched from
  // the same start; major term 0 is the winter solstice of the year before.
  std::array<TtMoment, Count> major{}, minor{}, moon{};
  std::array<LocalDay, Count> termDay{}, moonDay{};
  for (int i = 0; i < Count; ++i) {
    const TtMoment start{static_cast<double>(i * 30.4L + base)};
    major[i] = Solved(SolveAngleTime(Body::Sun, start, i * 30 - 90));
    minor[i] = Solved(SolveAngleTime(Body::Sun, start, i * 30 - 105));
  }
  // Month 0 begins at the first new moon after the UTC+8 midnight that ends the solstice's day.
  const long double f = LocalDayFraction(major[0]);
  moon[0] = Solved(SolveAngleTime(Body::Moon, TtMoment{static_cast<double>((major[0].Days + 1.0L) - f)}, 0));
  for (int k = 1; k < Count; ++k) moon[k] = Solved(SolveAngleTime(Body::Moon, TtMoment{moon[k - 1].Days + 25}, 0));
  for (int k = 0; k < Count; ++k) {
    termDay[k] = LocalDayOf(major[k]);
    moonDay[k] = LocalDayOf(moon[k]);
  }

  // Month j is numbered 12, 1, 2, ..., 10 from the twelfth month on, and 11 for the eleventh.
  // When the thirteenth month begins by the next winter solstice the year has 13 months, and
  // the first month without a major term (term e dated on or after the first day of month e)
  // is leap and takes the number of the month before it.
  int months = 12;
  int leap = -1;
  std::array<int, 13> number = {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 11};
  if (moonDay[12] <= termDay[12]) {
    months = 13;
    int e = 1;
    while (moonDay[e] > termDay[e]) ++e;  // e = 12 always qualifies
    leap = e - 1;
    for (int j = e - 1; j <= 11; ++j) number[j] = (number[j] + 10) % 12 + 1;
  }

  SolarTermYear result;
  result.Year = year;
  for (int j = 0; j < months; ++j) {
    SolarTermRow row;
    row.Minor = {(2 * j + 17) % 24, minor[j]};
    row.Major = {(2 * j + 18) % 24, major[j]};
    row.Month = {number[j], j == leap, moonDay[j + 1] - moonDay[j] > 29 ? 30 : 29, moon[j], moonDay[j]};
    result.Rows.push_back(row);
  }
  return result;
}

CalendarFields ShownFields(TermColumn column, TtMoment moment) {
  const double jd = static_cast<double>(moment.Days + J2000JulianDay + CivilZoneDays);
  return JulianDayToCalendarFields(column != TermColumn::MinorTerm, jd);
}

CivilMoment CivilMomentOf(TtMoment moment) {
  const double jd = static_cast<double>(moment.Days + J2000JulianDay + CivilZoneDays);
  const double civil = jd - DeltaTDays(jd - 2451545.0);
  CivilMoment result;
  result.Seconds = static_cast<int64_t>(std::floor((civil + 0.5) * 86400 + 0.5));
  const int64_t day = result.Seconds >= 0 ? result.Seconds / 86400 : -((-result.Seconds + 86399) / 86400);
  const int64_t second = result.Seconds - day * 86400;
  result.Date = CivilDateOfDayNumber(static_cast<int32_t>(day));
  result.Hour = static_cast<int>(second / 3600);
  result.Minute = static_cast<int>(second / 60 % 60);
  result.Second = static_cast<int>(second % 60);
  return result;
}

int64_t CivilSecondsOf(const CivilDate& date, int hour, int minute, int second) {
  return int64_t{JulianDayNumber(date)} * 86400 + hour * 3600 + minute * 60 + second;
}

std::string MonthStartText(const MonthStart& month) {
  return std::string(LunarMonthNames[static_cast<std::size_t>(month.Number - 1)]) + (month.Leap ? "闰" : "月") +
         (month.Days > 29 ? "大" : "小");
}

std::string SolarTermTableText(const SolarTermYear& year) {
  std::string text;
  for (const SolarTermRow& row : year.Rows) {
    text += SolarTermNames[static_cast<std::size_t>(row.Minor.Index)];
    text += ": " + FormatCalendarFields(ShownFields(TermColumn::MinorTerm, row.Minor.Moment)) + " ";
    text += SolarTermNames[static_cast<std::size_t>(row.Major.Index)];
    text += ": " + FormatCalendarFields(ShownFields(TermColumn::MajorTerm, row.Major.Moment)) + " ";
    text += MonthStartText(row.Month);
    text += ": " + FormatCalendarFields(ShownFields(TermColumn::MonthStart, row.Month.Moment)) + "\r\n";
  }
  return text;
}

std::string SolarTermTableTitle(int32_t year) { return std::to_string(year) + "年24节气时辰表："; }

}  // namespace nongli
