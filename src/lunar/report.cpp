// The solar-term report: for one Gregorian year, the lunar months between the winter solstice
// of the year before and that of the year, each on one line with its minor term, its major
// term and its first day. The month view reads names out of this text by byte position, so
// every column has a fixed width in bytes.
#include "lunar/report.h"

#include <array>

#include "astro/solver.h"
#include "astro/time.h"
#include "lunar/names.h"

namespace nongli {
namespace {

constexpr int Count = 14;  // events of each kind: one more than the longest year needs
constexpr long double ZoneHours = 8;

// The date-time text of a J2000 TT moment in UTC+8; with removeDeltaT off the text shows
// Terrestrial Time + 8 h.
std::string DateTimeText(double t, bool removeDeltaT) {
  JulianDayToCalendarFields(removeDeltaT, static_cast<double>(t + 2451545.0L + 1.0L / 3.0L));
  return FormatCalendarFields();
}

}  // namespace

void BuildSolarTermReport(int32_t year, std::string& text) {
  const double base = static_cast<double>((year - 2000) * 365.2422L - 50);

  // Major term i at 270 + 30 i degrees, minor term i at 255 + 30 i degrees, both searched from
  // the same start; major term 0 is the winter solstice of the year before.
  std::array<double, Count> major{}, minor{}, moon{};
  std::array<double, Count> termDay{}, moonDay{};
  for (int i = 0; i < Count; ++i) {
    const double start = static_cast<double>(i * 30.4L + base);
    major[i] = SolveAngleTime(SunKind, start, i * 30 - 90);
    minor[i] = SolveAngleTime(SunKind, start, i * 30 - 105);
  }
  // Month 0 begins at the first new moon after the UTC+8 midnight that ends the solstice's day.
  const long double f = ToLocalDay(0, major[0], ZoneHours);
  moon[0] = SolveAngleTime(MoonKind, static_cast<double>((major[0] + 1.0L) - f), 0);
  for (int k = 1; k < Count; ++k) moon[k] = SolveAngleTime(MoonKind, moon[k - 1] + 25, 0);
  for (int k = 0; k < Count; ++k) {
    termDay[k] = static_cast<double>(ToLocalDay(1, major[k], ZoneHours));
    moonDay[k] = static_cast<double>(ToLocalDay(1, moon[k], ZoneHours));
  }

  // Month j is named LunarMonthNames[(number + 10) mod 12]: 1 is "腊", 2 "正", 0 "冬".
  // When the thirteenth month begins by the next winter solstice the year has 13 months, and
  // the first month without a major term (term e dated on or after the first day of month e)
  // is leap and repeats the number of the month before it.
  int months = 12;
  int leap = -1;
  std::array<int, 13> number = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0};
  if (moonDay[12] <= termDay[12]) {
    months = 13;
    number[12] = 12;
    int e = 1;
    while (moonDay[e] > termDay[e]) ++e;  // e = 12 always qualifies
    leap = e - 1;
    for (int j = e - 1; j <= 11; ++j) --number[j];
  }

  static const std::string leapMark = Gb("闰");
  static const std::string monthMark = Gb("月");
  static const std::string longMark = Gb("大");
  static const std::string shortMark = Gb("小");
  const auto& stems = LunarMonthNames();
  const auto& terms = SolarTermNames();
  for (int j = 0; j < months; ++j) {
    text += terms[(2 * j + 17) % 24];
    text += ": ";
    text += DateTimeText(minor[j], false);
    text += ' ';
    text += terms[(2 * j + 18) % 24];
    text += ": ";
    text += DateTimeText(major[j], true);
    text += ' ';
    text += stems[(number[j] + 10) % 12];
    text += j == leap ? leapMark : monthMark;
    text += moonDay[j + 1] - moonDay[j] > 29 ? longMark : shortMark;
    text += ": ";
    text += DateTimeText(moon[j], true);
    text += "\r\n";
  }
}

}  // namespace nongli
