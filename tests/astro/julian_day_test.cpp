#include "astro/julian_day.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/floor.h"
#include "digits.h"

namespace nongli {
namespace {

using testing::RoundsTo;

struct JulianDayCase {
  int Year, Month, Day;
  const char* JulianDay;
};

TEST(CalendarToJulianDay, KnownDates) {
  const JulianDayCase cases[] = {
      {2000, 1, 1, "2451545.00000115741"}, {2024, 1, 1, "2460311.00000115741"},
      {2024, 2, 29, "2460370.00000115741"}, {1582, 10, 4, "2299160.00000115741"},
      {1582, 10, 15, "2299161.00000115741"}, {-1, 12, 31, "1721423.00000115741"},
      {1, 1, 1, "1721424.00000115741"},     {-4713, 1, 1, "0.00000115741"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(RoundsTo(CalendarToJulianDay(c.Year, c.Month, c.Day), c.JulianDay))
        << c.Year << "-" << c.Month << "-" << c.Day;
    EXPECT_EQ(JulianDayOf(CivilDate{c.Year, c.Month, c.Day}), CalendarToJulianDay(c.Year, c.Month, c.Day));
    EXPECT_EQ(JulianDayNumber(CivilDate{c.Year, c.Month, c.Day}), std::floor(std::strtold(c.JulianDay, nullptr)));
  }
}

TEST(CalendarToJulianDay, DayFractionCarriesThrough) {
  EXPECT_NEAR(static_cast<double>(CalendarToJulianDay(2000, 1, 1.25L) - CalendarToJulianDay(2000, 1, 1)), 0.25, 1e-12);
}

// Proleptic month lengths of the calendar CalendarToJulianDay reads: Julian before 1582-10-15.
int MonthLength(int year, int month, bool gregorian) {
  static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return lengths[month - 1];
  const int astronomical = year < 0 ? year + 1 : year;
  const bool leap = gregorian ? (astronomical % 4 == 0 && (astronomical % 100 != 0 || astronomical % 400 == 0))
                              : astronomical % 4 == 0;
  return leap ? 29 : 28;
}

// Every day of -4713..9999 (historical years) converts to a Julian Day one more than the day
// before, and back to the same date at 20:00:00 UTC+8 (noon UT plus 0.1 s); it is a valid civil
// date of the length its month has, and its day number is the Julian Day's whole part.
TEST(CalendarRoundTrip, EveryDayFromMinus4713To9999) {
  long double previous = CalendarToJulianDay(-4713, 1, 1) - 1;
  long failures = 0;
  const auto fail = [&failures] { return ++failures <= 5; };
  for (int year = -4713; year <= 9999; ++year) {
    if (year == 0) continue;
    for (int month = 1; month <= 12; ++month) {
      const bool gregorian = year > 1582 || (year == 1582 && month >= 10);
      const int length = MonthLength(year, month, gregorian);
      if (DaysInCivilMonth(year, month) != length && fail()) {
        ADD_FAILURE() << year << "-" << month << " has " << DaysInCivilMonth(year, month) << " days, not " << length;
      }
      for (int day = 1; day <= length; ++day) {
        const bool inGap = year == 1582 && month == 10 && day >= 5 && day <= 15;
        const CivilDate date{year, month, day};
        const bool valid = year >= FirstCivilYear && !(inGap && day < 15);
        if (IsValidCivilDate(date) != valid && fail()) {
          ADD_FAILURE() << year << "-" << month << "-" << day << (valid ? " is refused" : " is accepted");
        }
        if (inGap && day < 15) continue;  // these days never existed
        const long double jd = CalendarToJulianDay(year, month, day);
        if (std::fabs(jd - previous - 1) > 1e-9L && fail()) {
          ADD_FAILURE() << year << "-" << month << "-" << day << " is " << static_cast<double>(jd - previous)
                        << " days after the day before";
        }
        if (JulianDayNumber(date) != Floor(jd) && fail()) {
          ADD_FAILURE() << year << "-" << month << "-" << day << " has day number " << JulianDayNumber(date);
        }
        previous = jd;
        if (inGap) continue;  // 1582-10-15 reads back under its Julian name, 1582-10-05
        const LocalDateTime back = JulianDayToLocalDate(jd);
        if ((back.Year != year || back.Month != month || back.Day != day || back.Hour != 20 || back.Minute != 0 ||
             back.Second != 0) &&
            fail()) {
          ADD_FAILURE() << year << "-" << month << "-" << day << " came back as " << back.Year << "-" << back.Month
                        << "-" << back.Day << " " << back.Hour << ":" << back.Minute << ":" << back.Second;
        }
      }
    }
  }
  EXPECT_EQ(failures, 0);
}

TEST(JulianDayToLocalDate, GregorianReformReadsJulianUpToTheSwitch) {
  const LocalDateTime switchDay = JulianDayToLocalDate(2299161.00000115741L);
  EXPECT_EQ(switchDay.Year, 1582);
  EXPECT_EQ(switchDay.Month, 10);
  EXPECT_EQ(switchDay.Day, 5);
  EXPECT_EQ(switchDay.Hour, 20);
  EXPECT_EQ(switchDay.Minute, 0);
  EXPECT_EQ(switchDay.Second, 0);
  const LocalDateTime next = JulianDayToLocalDate(2299162.00000115741L);
  EXPECT_EQ(next.Year, 1582);
  EXPECT_EQ(next.Month, 10);
  EXPECT_EQ(next.Day, 16);
}

TEST(JulianDayToLocalDate, NoYearZero) {
  EXPECT_EQ(JulianDayToLocalDate(CalendarToJulianDay(1, 1, 1)).Year, 1);
  EXPECT_EQ(JulianDayToLocalDate(CalendarToJulianDay(-1, 12, 31)).Year, -1);
}

TEST(JulianDayToLocalDate, TimeOfDayIsCutNotRounded) {
  // 2024-01-01 00:00 UT is 08:00 UTC+8; half a second before 08:00:00 still reads 07:59:59.
  const long double midnight = CalendarToJulianDay(2024, 1, 1) - 0.50000115741L;
  const LocalDateTime early = JulianDayToLocalDate(midnight - 0.5L / 86400);
  EXPECT_EQ(early.Hour, 7);
  EXPECT_EQ(early.Minute, 59);
  EXPECT_EQ(early.Second, 59);
  // 16:00 UT is the next local day.
  const LocalDateTime late = JulianDayToLocalDate(midnight + 16.0L / 24 + 1e-6L);
  EXPECT_EQ(late.Day, 2);
  EXPECT_EQ(late.Hour, 0);
}

TEST(DaysInCivilMonth, JulianLeapYearsBefore1582GregorianFrom1582) {
  struct Case {
    int Year, Month, Days;
  } cases[] = {
      {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29}, {2023, 2, 28}, {1700, 2, 28}, {1500, 2, 29}, {1000, 2, 29},
      {1581, 2, 28}, {1580, 2, 29}, {4, 2, 29},    {1, 2, 28},    {-1, 2, 29},   {-5, 2, 29},   {-4, 2, 28},
      {-4713, 2, 29}, {-4712, 2, 28}, {2023, 4, 30}, {2023, 12, 31}, {2023, 13, 0}, {2023, 0, 0},  {1582, 10, 31},
  };
  for (const auto& c : cases) EXPECT_EQ(DaysInCivilMonth(c.Year, c.Month), c.Days) << c.Year << "-" << c.Month;
}

TEST(IsValidCivilDate, RangeYearZeroAndTheReformGap) {
  struct Case {
    CivilDate Date;
    bool Valid;
  } cases[] = {
      {{-4712, 1, 1}, true},  {{-4713, 12, 31}, false}, {{9999, 12, 31}, true}, {{10000, 1, 1}, false},
      {{0, 6, 1}, false},     {{-1, 12, 31}, true},     {{1, 1, 1}, true},      {{1582, 10, 4}, true},
      {{1582, 10, 5}, false}, {{1582, 10, 14}, false},  {{1582, 10, 15}, true}, {{1500, 2, 29}, true},
      {{1900, 2, 29}, false}, {{2024, 13, 1}, false},   {{2024, 1, 0}, false},  {{2024, 4, 31}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidCivilDate(c.Date), c.Valid) << c.Date.Year << "-" << c.Date.Month << "-" << c.Date.Day;
  }
}

TEST(IsoDateText, FourDigitYearsWithASignBeforeChrist) {
  struct Case {
    CivilDate Date;
    const char* Text;
  } cases[] = {
      {{2024, 2, 10}, "2024-02-10"}, {{24, 3, 5}, "0024-03-05"},   {{-100, 3, 5}, "-0100-03-05"},
      {{-1, 12, 31}, "-0001-12-31"}, {{9999, 12, 31}, "9999-12-31"}, {{-4712, 1, 1}, "-4712-01-01"},
  };
  for (const auto& c : cases) EXPECT_EQ(IsoDateText(c.Date), c.Text);
}

}  // namespace
}  // namespace nongli
