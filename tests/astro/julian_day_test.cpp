#include "astro/time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

#include "digits.h"
#include "rtl/errors.h"
#include "rtl/text.h"

namespace nongli {
namespace {

using testing::RoundsTo;

constexpr long double Degree = std::numbers::pi_v<long double> / 180;

TEST(NormalizeAngle, KeepsAFullTurnAndZero) {
  EXPECT_EQ(NormalizeAngle(TwoPi), TwoPi);
  EXPECT_EQ(NormalizeAngle(0), 0);
  EXPECT_EQ(NormalizeAngle(1.5L), 1.5L);
}

TEST(NormalizeAngle, NegativeAndOverTurnAngles) {
  EXPECT_TRUE(RoundsTo(NormalizeAngle(-90 * Degree), "4.71238898038469"));
  // The over-a-turn path loses a few ulps to q - Floor(q): the result is 60 degrees to 15 digits,
  // a couple of ulps above the double nearest pi/3 (1.0471975511965976).
  EXPECT_NEAR(static_cast<double>(NormalizeAngle(7.3303828583761845)), 1.0471975511965976, 1e-15);
  EXPECT_NEAR(static_cast<double>(NormalizeAngle(420 * Degree)), 1.0471975511965976, 1e-15);
}

TEST(NormalizeAngle, EndsWithinOneTurn) {
  for (long double angle : {-1e5L, -TwoPi, -1e-3L, 1e-20L, TwoPi + 1e-15L, 3 * TwoPi, 1e7L, 12345.678L}) {
    const long double reduced = NormalizeAngle(angle);
    EXPECT_GE(reduced, 0) << static_cast<double>(angle);
    EXPECT_LT(reduced, TwoPi) << static_cast<double>(angle);
    EXPECT_NEAR(std::remainder(static_cast<double>(reduced - angle), static_cast<double>(TwoPi)), 0, 1e-9)
        << static_cast<double>(angle);
  }
}

TEST(NormalizeAngle, TinyNegativeAngleRoundsUpToAFullTurn) {
  // -1e-20 + 2pi rounds to 2pi: the one-turn addition, not a remainder, decides.
  EXPECT_EQ(NormalizeAngle(-1e-20L), TwoPi);
}

TEST(IntPart, TruncatesTowardZero) {
  EXPECT_EQ(IntPart(-2.5), -2);
  EXPECT_EQ(IntPart(2.5), 2);
  EXPECT_EQ(IntPart(2.7), 2);
  EXPECT_EQ(IntPart(-2.7), -2);
}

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
// before, and back to the same date at 20:00:00 UTC+8 (noon UT plus 0.1 s).
TEST(CalendarRoundTrip, EveryDayFromMinus4713To9999) {
  long double previous = CalendarToJulianDay(-4713, 1, 1) - 1;
  long failures = 0;
  for (int year = -4713; year <= 9999; ++year) {
    if (year == 0) continue;
    for (int month = 1; month <= 12; ++month) {
      const bool gregorian = year > 1582 || (year == 1582 && month >= 10);
      const int length = MonthLength(year, month, gregorian);
      for (int day = 1; day <= length; ++day) {
        const bool inGap = year == 1582 && month == 10 && day >= 5 && day <= 15;
        if (inGap && day < 15) continue;  // these days never existed
        const long double jd = CalendarToJulianDay(year, month, day);
        if (std::fabs(jd - previous - 1) > 1e-9L && ++failures <= 5) {
          ADD_FAILURE() << year << "-" << month << "-" << day << " is " << static_cast<double>(jd - previous)
                        << " days after the day before";
        }
        previous = jd;
        if (inGap) continue;  // 1582-10-15 reads back under its Julian name, 1582-10-05
        const LocalDateTime back = JulianDayToLocalDate(jd);
        if ((back.Year != year || back.Month != month || back.Day != day || back.Hour != 20 || back.Minute != 0 ||
             back.Second != 0) &&
            ++failures <= 5) {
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

TEST(JulianDayToCalendarFields, OneBcIsYearZero) {
  JulianDayToCalendarFields(false, static_cast<double>(CalendarToJulianDay(-1, 12, 31)));
  EXPECT_EQ(CalendarFields.Year, 0);
  EXPECT_EQ(CalendarFields.Month, 12);
  EXPECT_EQ(CalendarFields.Day, 31);
  EXPECT_EQ(CalendarFields.Hour, 12);
  EXPECT_EQ(CalendarFields.Minute, 0);
}

TEST(JulianDayToCalendarFields, ConvertsAndFormatsAMoment) {
  // 2024-02-04 16:26:52.6 in UTC+8: the caller adds the third of a day.
  const double jd = 2460344.5 + (16 + 26 / 60.0 + 52.6 / 3600) / 24;
  JulianDayToCalendarFields(false, jd);
  EXPECT_EQ(CalendarFields.Year, 2024);
  EXPECT_EQ(CalendarFields.Month, 2);
  EXPECT_EQ(CalendarFields.Day, 4);
  EXPECT_EQ(CalendarFields.Hour, 16);
  EXPECT_EQ(CalendarFields.Minute, 26);
  EXPECT_NEAR(CalendarFields.Second, 52.6, 1e-4);
  EXPECT_EQ(FormatCalendarFields(), "2024-02-04 16:26:53");
}

TEST(JulianDayToCalendarFields, RemovesDeltaTWhenAsked) {
  const double jd = 2460345.5 + 12.0 / 24;
  JulianDayToCalendarFields(true, jd);
  const double secondsEarlier = 60 - CalendarFields.Second + (59 - CalendarFields.Minute) * 60;
  EXPECT_EQ(CalendarFields.Hour, 11);
  EXPECT_NEAR(secondsEarlier, DeltaTSeconds((jd - 2451545.0) / 365.2425 + 2000), 1e-4);
}

struct FormatCase {
  CalendarFieldsRecord Fields;
  const char* Text;
};

TEST(FormatCalendarFields, RoundsSecondsAndCarriesOnlyIntoTheHour) {
  const FormatCase cases[] = {
      {{2024, 2, 4, 16, 26, 52.6}, "2024-02-04 16:26:53"},
      {{2024, 12, 31, 23, 59, 59.5}, "2024-12-31 24:00:00"},
      {{2024, 3, 5, 7, 8, 9.49}, "2024-03-05 07:08:09"},
      {{2024, 3, 5, 7, 59, 59.5}, "2024-03-05 08:00:00"},
      {{-721, 1, 10, 0, 0, 0}, "-721-01-10 00:00:00"},
      {{0, 12, 31, 12, 0, 0}, "0-12-31 12:00:00"},
      {{}, "2000-01-01 12:00:00"},
  };
  const CalendarFieldsRecord saved = CalendarFields;
  for (const auto& c : cases) {
    CalendarFields = c.Fields;
    EXPECT_EQ(FormatCalendarFields(), c.Text);
  }
  CalendarFields = saved;
}

TEST(ToLocalDay, DayAndFractionAroundLocalMidnight) {
  EXPECT_EQ(ToLocalDay(1, 0.0L, 8), 0);
  EXPECT_TRUE(RoundsTo(ToLocalDay(0, 0.0L, 8), "0.8325844907407407"));
  EXPECT_EQ(ToLocalDay(1, -0.84L, 8), -1);
  EXPECT_EQ(ToLocalDay(1, -0.83L, 8), 0);
  // Computed in extended precision these are 0.99258682857952168835 and 0.0025868283054394541;
  // the quoted figures are what plain doubles give, so they agree to within 2e-16.
  EXPECT_NEAR(static_cast<double>(ToLocalDay(0, -0.84L, 8)), 0.9925868285795216, 2e-16);
  EXPECT_NEAR(static_cast<double>(ToLocalDay(0, -0.83L, 8)), 0.0025868283054394925, 2e-16);
}

TEST(ToLocalDay, FractionStaysWithinTheDay) {
  for (long double t = -2e6L; t < 3e6L; t += 12345.678L) {
    const long double f = ToLocalDay(0, t, 8);
    EXPECT_GE(f, 0) << static_cast<double>(t);
    EXPECT_LT(f, 1) << static_cast<double>(t);
  }
}

struct MonthLengthCase {
  uint16_t Year, Month, Days;
};

TEST(DaysInMonth, LengthsAndLeapYears) {
  const MonthLengthCase cases[] = {{2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29}, {2023, 2, 28}, {2023, 1, 31},
                                   {2023, 4, 30}, {2023, 12, 31}, {2023, 13, 0}, {2023, 0, 0},  {2023, 65535, 0}};
  for (const auto& c : cases) EXPECT_EQ(DaysInMonth(c.Year, c.Month), c.Days) << c.Year << "-" << c.Month;
}

TEST(DaysInMonthOf, MonthOfADate) {
  EXPECT_EQ(DaysInMonthOf(EncodeDate(2024, 2, 10)), 29);
  EXPECT_EQ(DaysInMonthOf(EncodeDate(2023, 2, 1) + 0.75), 28);
  EXPECT_EQ(DaysInMonthOf(EncodeDate(2023, 11, 30)), 30);
}

TEST(EncodeDateClamped, CutsTheDayToTheMonth) {
  EXPECT_EQ(EncodeDateClamped(2023, 2, 31), EncodeDate(2023, 2, 28));
  EXPECT_EQ(EncodeDateClamped(2024, 4, 31), EncodeDate(2024, 4, 30));
  EXPECT_EQ(EncodeDateClamped(2024, 2, 31), EncodeDate(2024, 2, 29));
  EXPECT_EQ(EncodeDateClamped(2024, 5, 17), EncodeDate(2024, 5, 17));
}

TEST(EncodeDateClamped, InvalidDatesRaise) {
  EXPECT_THROW(EncodeDateClamped(2023, 13, 5), EConvertError);
  EXPECT_THROW(EncodeDateClamped(2023, 5, 0), EConvertError);
  EXPECT_THROW(EncodeDateClamped(0, 5, 1), EConvertError);
}

}  // namespace
}  // namespace nongli

namespace nongli {
namespace {

// The one-turn-at-a-time reduction of negative angles, as the definition states it.
long double NormalizeByOneTurnAdditions(long double angle) {
  if (angle > TwoPi) {
    const long double turns = angle / TwoPi;
    angle = (turns - Floor(turns)) * TwoPi;
  }
  while (angle < 0) angle = angle + TwoPi;
  return angle;
}

// NormalizeAngle skips runs of additions far below zero; the result must be the very same
// extended value, bit for bit, as adding one turn at a time. Angles at and around every
// binade edge, and random ones up to the Moon's longitudes 30 centuries before J2000.
TEST(NormalizeAngle, SameBitsAsOneTurnAdditions) {
  std::vector<long double> angles;
  for (int k = 0; k <= 21; ++k) {
    const long double edge = -std::ldexp(1.0L, k);
    for (long double a : {edge, std::nextafter(edge, 0.0L), std::nextafter(edge, -1e30L), edge - TwoPi,
                          edge + TwoPi, edge + 0.5L * TwoPi, edge * 1.5L}) {
      angles.push_back(a);
    }
    // Angles whose additions land exactly on the binade's edge -2^k, where the rounding of
    // the landing step differs from the rounding inside the binade.
    const long double inside = 1.5L * edge;
    const long double delta = (inside + TwoPi) - inside;
    for (int m = 1; m <= 3 && k >= 4; ++m) angles.push_back(edge - m * delta);
  }
  std::mt19937_64 random(42);
  std::uniform_real_distribution<long double> unit(0, 1);
  for (int i = 0; i < 3000; ++i) angles.push_back(-std::pow(10.0L, 6 * unit(random)) * (1 + unit(random)));
  long mismatches = 0;
  for (long double a : angles) {
    const long double fast = NormalizeAngle(a), slow = NormalizeByOneTurnAdditions(a);
    if (std::memcmp(&fast, &slow, 10) != 0 && ++mismatches <= 5) {
      ADD_FAILURE() << "angle " << static_cast<double>(a) << ": " << static_cast<double>(fast) << " vs "
                    << static_cast<double>(slow);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(NormalizeAngle, HugeNegativeAnglesEnd) {
  const long double reduced = NormalizeAngle(-1e25L);
  EXPECT_GE(reduced, 0);
  EXPECT_LT(reduced, TwoPi);
  EXPECT_TRUE(std::isnan(NormalizeAngle(-INFINITY)));
  EXPECT_TRUE(std::isnan(NormalizeAngle(NAN)));
}

}  // namespace
}  // namespace nongli
