// Civil dates and the day count every date type goes through.
#include <nongli/date.h>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdint>

#include "base/julian_day.h"
#include "base/years.h"

namespace nongli {
namespace {

using std::chrono::days;

// Julian Day numbers of the published tables (the Julian Day of noon of the date, whole).
TEST(CivilDate, KnownJulianDayNumbers) {
  const struct {
    CivilDate Date;
    int32_t JulianDay;
  } cases[] = {
      {{2000, 1, 1}, 2451545},  {{2024, 1, 1}, 2460311},  {{2024, 2, 29}, 2460370}, {{1582, 10, 4}, 2299160},
      {{1582, 10, 15}, 2299161}, {{-1, 12, 31}, 1721423}, {{1, 1, 1}, 1721424},     {{-4713, 1, 1}, 0},
      {{1970, 1, 1}, 2440588},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JulianDayNumber(ToDays(c.Date).value()), c.JulianDay) << IsoDateText(c.Date);
    EXPECT_EQ(CivilDateOf(DayOfJulianDayNumber(c.JulianDay)), c.Date) << c.JulianDay;
  }
  EXPECT_EQ(ToDays({1970, 1, 1}).value().time_since_epoch().count(), 0);
  EXPECT_EQ(ToDays({1582, 10, 15}).value(), FirstGregorianDay);
}

// Proleptic month lengths: Julian before 1582-10-15, Gregorian from then on.
int MonthLength(int year, int month, bool gregorian) {
  static constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month != 2) return lengths[month - 1];
  const int astronomical = AstronomicalYear(year);
  const bool leap = gregorian ? (astronomical % 4 == 0 && (astronomical % 100 != 0 || astronomical % 400 == 0))
                              : astronomical % 4 == 0;
  return leap ? 29 : 28;
}

// Every day of -4713..9999 (historical years) is one day after the day before, comes back as
// the same date, is valid from -4712 on, and its weekday is the day count's; the ten days the
// reform left out do not exist.
TEST(CivilDate, EveryDayFromMinus4713To9999RoundTrips) {
  sys_days previous = ToDays({-4713, 1, 1}).value() - days{1};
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
        const CivilDate date{year, month, day};
        const bool inGap = year == 1582 && month == 10 && day >= 5 && day < 15;
        const bool valid = year >= FirstCivilYear && !inGap;
        if (date.ok() != valid && fail()) {
          ADD_FAILURE() << IsoDateText(date) << (valid ? " is refused" : " is accepted");
        }
        if (inGap) continue;  // these days never existed
        const sys_days count = ToDays(date).value();
        if (count - previous != days{1} && fail()) {
          ADD_FAILURE() << IsoDateText(date) << " is " << (count - previous).count() << " days after the day before";
        }
        if (CivilDateOf(count) != date && fail()) {
          ADD_FAILURE() << IsoDateText(date) << " came back as " << IsoDateText(CivilDateOf(count));
        }
        previous = count;
      }
    }
  }
  EXPECT_EQ(failures, 0);
  // The weekdays run on across the reform: Thursday 1582-10-04 was followed by Friday the 15th.
  EXPECT_EQ(std::chrono::weekday{ToDays({1582, 10, 4}).value()}, std::chrono::Thursday);
  EXPECT_EQ(std::chrono::weekday{ToDays({1582, 10, 15}).value()}, std::chrono::Friday);
}

TEST(CivilDate, NoYearZero) {
  EXPECT_EQ(CivilDateOf(ToDays({1, 1, 1}).value() - days{1}), (CivilDate{-1, 12, 31}));
  EXPECT_EQ(AstronomicalYear(-1), 0);
  EXPECT_EQ(AstronomicalYear(1), 1);
  EXPECT_EQ(HistoricalYear(0), -1);
  EXPECT_EQ(HistoricalYear(-4711), -4712);
  for (int year = -5000; year <= 5000; ++year) {
    if (year != 0) {
      EXPECT_EQ(HistoricalYear(AstronomicalYear(year)), year);
    }
  }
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

TEST(CivilDate, OkInTheRangeWithoutYearZeroAndTheReformGap) {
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
    EXPECT_EQ(c.Date.ok(), c.Valid) << c.Date.Year << "-" << c.Date.Month << "-" << c.Date.Day;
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

// Far beyond the range the calendars run on, for every year an int32_t holds: day counts of
// whole cycles from published ones (146097 days in 400 Gregorian years, 1461 in 4 Julian), where
// std::chrono's year, a short, stops at 32767.
TEST(CivilDate, FarYearsByWholeCycles) {
  constexpr int64_t Day2000 = 10957;       // 2000-01-01, Julian Day 2451545
  constexpr int64_t DayMinus4713 = -2440588;  // -4713-01-01 of the Julian calendar, Julian Day 0
  const struct {
    CivilDate Date;
    int64_t Count;
  } cases[] = {
      {{34000, 1, 1}, Day2000 + 80 * int64_t{146097}},
      {{100000, 1, 1}, Day2000 + 245 * int64_t{146097}},
      {{2147483600, 1, 1}, Day2000 + 5368704 * int64_t{146097}},
      {{-8713, 1, 1}, DayMinus4713 - 1000 * int64_t{1461}},
      {{-2147480713, 1, 1}, DayMinus4713 - 536869000 * int64_t{1461}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToDays(c.Date).value().time_since_epoch().count(), c.Count) << IsoDateText(c.Date);
    EXPECT_EQ(CivilDateOf(sys_days{days{c.Count}}), c.Date) << c.Count;
  }
}

// Every year an int32_t holds, in a sample across the whole span: 1 January follows 31 December
// of the year before, February has its calendar's length, and every date comes back.
TEST(CivilDate, EveryInt32YearRoundTrips) {
  long failures = 0;
  const auto fail = [&failures] { return ++failures <= 5; };
  const auto check = [&](int32_t year) {
    if (year == 0) return;
    const int32_t before = year == 1 ? -1 : year - 1;
    if (ToDays({year, 1, 1}).value() - ToDays({before, 12, 31}).value() != days{1} && fail()) {
      ADD_FAILURE() << IsoDateText({year, 1, 1}) << " does not follow " << IsoDateText({before, 12, 31});
    }
    const int february = DaysInCivilMonth(year, 2);
    if ((ToDays({year, 3, 1}).value() - ToDays({year, 2, 1}).value()).count() != february && fail()) {
      ADD_FAILURE() << year << ": February is not " << february << " days";
    }
    for (const CivilDate date : {CivilDate{year, 1, 1}, CivilDate{year, 2, february}, CivilDate{year, 12, 31}}) {
      if (CivilDateOf(ToDays(date).value()) != date && fail()) {
        ADD_FAILURE() << IsoDateText(date) << " came back as " << IsoDateText(CivilDateOf(ToDays(date).value()));
      }
    }
  };
  for (int64_t year = INT32_MIN + 1; year <= INT32_MAX; year += 65537) check(static_cast<int32_t>(year));
  for (const int32_t year : {INT32_MIN + 1, INT32_MIN + 2, -32769, -32768, 32767, 32768, 65536, INT32_MAX - 1, INT32_MAX}) {
    check(year);
  }
  EXPECT_EQ(failures, 0);
}

// Day counts beyond the years an int32_t numbers stop at the first and last of them.
TEST(CivilDate, DaysBeyondTheInt32YearsStopAtTheirEnds) {
  const CivilDate first{INT32_MIN, 1, 1}, last{INT32_MAX, 12, 31};
  EXPECT_EQ(CivilDateOf(ToDays(first).value()), first);
  EXPECT_EQ(CivilDateOf(ToDays(last).value()), last);
  for (const sys_days day : {ToDays(first).value() - days{1}, sys_days{days{-(int64_t{1} << 40)}}, sys_days{days::min()}}) {
    EXPECT_EQ(CivilDateOf(day), first) << day.time_since_epoch().count();
  }
  for (const sys_days day : {ToDays(last).value() + days{1}, sys_days{days{int64_t{1} << 40}}, sys_days{days::max()}}) {
    EXPECT_EQ(CivilDateOf(day), last) << day.time_since_epoch().count();
  }
}

// Fields of any value give their day or InvalidDate, never undefined behaviour (the sanitized
// build checks): a real date of any year comes back from its day, and a date that does not
// exist is named in the error.
TEST(CivilDate, AnyFieldsGiveTheirDayOrInvalidDate) {
  const int32_t values[] = {INT32_MIN, INT32_MIN + 1, -4713, -1, 0, 1, 2, 12, 13, 29, 31, 32, 1582, 10000, INT32_MAX};
  for (const int32_t year : values) {
    for (const int32_t month : values) {
      for (const int32_t day : values) {
        const CivilDate date{year, month, day};
        const Result<sys_days> count = ToDays(date);
        const bool real = year != 0 && day >= 1 && day <= DaysInCivilMonth(year, month) &&
                          !(year == 1582 && month == 10 && day > 4 && day < 15);
        ASSERT_EQ(count.has_value(), real) << IsoDateText(date);
        if (real) {
          EXPECT_EQ(CivilDateOf(*count), date);
        } else {
          EXPECT_EQ(count.error().Code, ErrorCode::InvalidDate);
          EXPECT_EQ(count.error().Message, IsoDateText(date) + " does not exist");
        }
      }
    }
  }
  EXPECT_EQ(ToDays({2024, 2, 30}).error().Message, "2024-02-30 does not exist");
  EXPECT_EQ(ToDays({1582, 10, 10}).error().Code, ErrorCode::InvalidDate);
  EXPECT_EQ(CivilDateOf(ToDays({10000, 2, 29}).value()), (CivilDate{10000, 2, 29}));  // beyond the range, real
  EXPECT_EQ(IsoDateText({INT32_MIN, 1, 1}), "-2147483648-01-01");
  EXPECT_EQ(IsoDateText({INT32_MAX, 12, 31}), "2147483647-12-31");
}

TEST(DaysInCivilMonth, GregorianLeapYearsOfEveryInt32Year) {
  struct Case {
    int32_t Year, Days;
  } cases[] = {
      {100000, 29}, {100100, 28}, {100004, 29}, {32768, 29}, {32800, 29}, {65600, 29}, {65700, 28},
      {INT32_MAX, 28}, {2147483600, 29}, {INT32_MIN, 28}, {INT32_MIN + 1, 28}, {-2147483645, 29},
  };
  for (const auto& c : cases) EXPECT_EQ(DaysInCivilMonth(c.Year, 2), c.Days) << c.Year;
  EXPECT_EQ(DaysInCivilMonth(2024, INT32_MIN), 0);
  EXPECT_EQ(DaysInCivilMonth(2024, INT32_MAX), 0);
}

// Julian Day numbers an int32_t cannot hold stop at its ends; numbers beyond the day counts
// stop at theirs.
TEST(JulianDayNumber, SaturatesBeyondInt32) {
  const sys_days lastNumbered = DayOfJulianDayNumber(INT32_MAX), firstNumbered = DayOfJulianDayNumber(INT32_MIN);
  EXPECT_EQ(JulianDayNumber(lastNumbered), INT32_MAX);
  EXPECT_EQ(JulianDayNumber(firstNumbered), INT32_MIN);
  EXPECT_EQ(JulianDayNumber(lastNumbered - days{1}), INT32_MAX - 1);
  EXPECT_EQ(JulianDayNumber(lastNumbered + days{1}), INT32_MAX);
  EXPECT_EQ(JulianDayNumber(firstNumbered - days{1}), INT32_MIN);
  EXPECT_EQ(JulianDayNumber(sys_days{days::max()}), INT32_MAX);
  EXPECT_EQ(JulianDayNumber(sys_days{days::min()}), INT32_MIN);
  EXPECT_EQ(DayOfJulianDayNumber(INT64_MIN), sys_days{days::min()});
  EXPECT_EQ(DayOfJulianDayNumber(INT64_MIN + 2440588), sys_days{days::min()});
  EXPECT_EQ(DayOfJulianDayNumber(INT64_MIN + 2440589), sys_days{days::min() + days{1}});
  EXPECT_EQ(DayOfJulianDayNumber(INT64_MAX), sys_days{days{INT64_MAX - 2440588}});
}

}  // namespace
}  // namespace nongli
