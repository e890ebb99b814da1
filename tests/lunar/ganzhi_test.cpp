// The four pillars: the day's sixty-day cycle, the year and month by the solar terms to the
// second of 立春, and the hours from 23:00.
#include <nongli/names.h>
#include <nongli/pillars.h>

#include <gtest/gtest.h>

#include <cstdint>

#include <chrono>

namespace nongli {
namespace {

TEST(Pillars, PublishedDaysAndTheSecondOfLiChun) {
  const struct {
    CivilDate Date;
    std::optional<TimeOfDay> Time;
    DayBoundary Boundary;
    const char* Year;
    const char* Month;
    const char* Day;
    const char* Hour;
  } cases[] = {
      {{2000, 1, 1}, std::nullopt, DayBoundary::At2300, "己卯", "丙子", "戊午", ""},
      {{1949, 10, 1}, std::nullopt, DayBoundary::At2300, "己丑", "癸酉", "甲子", ""},
      // 立春 2024 at 16:26:56 UTC+8 as the engine rounds it (the Purple Mountain Observatory
      // publishes 16:26:53): the year and month change at that second, not before.
      {{2024, 2, 4}, TimeOfDay{16, 26}, DayBoundary::At2300, "癸卯", "乙丑", "戊戌", "庚申"},
      {{2024, 2, 4}, TimeOfDay{16, 26, 55}, DayBoundary::At2300, "癸卯", "乙丑", "戊戌", "庚申"},
      {{2024, 2, 4}, TimeOfDay{16, 26, 56}, DayBoundary::At2300, "甲辰", "丙寅", "戊戌", "庚申"},
      {{2024, 2, 4}, TimeOfDay{16, 27}, DayBoundary::At2300, "甲辰", "丙寅", "戊戌", "庚申"},
      {{2024, 2, 4}, std::nullopt, DayBoundary::At2300, "甲辰", "丙寅", "戊戌", ""},
      {{1990, 5, 17}, TimeOfDay{14, 30}, DayBoundary::At2300, "庚午", "辛巳", "壬午", "丁未"},
      {{2024, 2, 10}, TimeOfDay{23, 30}, DayBoundary::At2300, "甲辰", "丙寅", "乙巳", "丙子"},
      {{2024, 2, 10}, TimeOfDay{23, 30}, DayBoundary::AtMidnight, "甲辰", "丙寅", "甲辰", "丙子"},
      {{2024, 2, 10}, TimeOfDay{0, 59}, DayBoundary::At2300, "甲辰", "丙寅", "甲辰", "甲子"},
      {{2024, 2, 10}, TimeOfDay{1, 0}, DayBoundary::At2300, "甲辰", "丙寅", "甲辰", "乙丑"},
  };
  LunarCalendar calendar;
  for (const auto& c : cases) {
    const Pillars pillars = FourPillars(calendar, c.Date, c.Time, c.Boundary).value();
    SCOPED_TRACE(IsoDateText(c.Date) + (c.Time ? " " + std::to_string(c.Time->Hour) + ":" + std::to_string(c.Time->Minute) +
                                                  ":" + std::to_string(c.Time->Second)
                                            : ""));
    EXPECT_EQ(Names().Cycle(pillars.Year), c.Year);
    EXPECT_EQ(Names().Cycle(pillars.Month), c.Month);
    EXPECT_EQ(Names().Cycle(pillars.Day), c.Day);
    EXPECT_EQ(pillars.Hour ? Names().Cycle(*pillars.Hour) : "", c.Hour);
  }
}

// The day pillar runs on by one a day, the month's stem follows the year's (甲 and 己 years open
// with 丙寅), and the hours of a day run 子 to 亥.
TEST(Pillars, CyclesRunOn) {
  LunarCalendar calendar;
  const auto pillars = [&](const CivilDate& date, std::optional<TimeOfDay> time) {
    return FourPillars(calendar, date, time).value();
  };
  for (sys_days day = ToDays({2023, 1, 1}).value(); day < ToDays({2023, 3, 1}).value(); day += std::chrono::days{1}) {
    const Pillars today = pillars(CivilDateOf(day), std::nullopt);
    const Pillars tomorrow = pillars(CivilDateOf(day + std::chrono::days{1}), std::nullopt);
    EXPECT_EQ(tomorrow.Day, CycleAt(today.Day.Index + 1));
  }
  EXPECT_EQ(Names().Cycle(pillars({2024, 2, 20}, std::nullopt).Month), "丙寅");
  EXPECT_EQ(Names().Cycle(pillars({2025, 2, 20}, std::nullopt).Month), "戊寅");
  EXPECT_EQ(Names().Cycle(pillars({2029, 2, 20}, std::nullopt).Month), "丙寅");  // 己酉
  for (int hour = 1; hour < 23; hour += 2) {
    EXPECT_EQ(pillars({2024, 2, 10}, TimeOfDay{hour, 0}).Hour->Branch(), (hour + 1) / 2) << hour;
  }
}

// Times outside the day, and dates that do not exist, are refused; the message gives the time.
TEST(Pillars, RefuseWhatIsNoTimeOrDate) {
  LunarCalendar calendar;
  const struct {
    TimeOfDay Time;
    const char* Given;
  } cases[] = {
      {{24, 0}, "24:0:0"}, {{-1, 0}, "-1:0:0"}, {{12, 60}, "12:60:0"}, {{12, -1}, "12:-1:0"}, {{12, 0, 60}, "12:0:60"},
      {{12, 0, -1}, "12:0:-1"},
  };
  for (const auto& c : cases) {
    const Result<Pillars> pillars = FourPillars(calendar, {2024, 2, 10}, c.Time);
    ASSERT_FALSE(pillars.ok()) << c.Given;
    EXPECT_EQ(pillars.error().Code, ErrorCode::InvalidTime);
    EXPECT_EQ(pillars.error().Message.substr(0, pillars.error().Message.find(' ')), c.Given);
  }
  EXPECT_EQ(FourPillars(calendar, {2024, 2, 30}, std::nullopt).error().Code, ErrorCode::InvalidDate);
}

// The sixty-cycle: its places pair stems and branches of the same parity, and the years run on
// across the change of era.
TEST(Cycle, PlacesStemsAndBranches) {
  EXPECT_EQ(Names().Cycle(CycleAt(0)), "甲子");
  EXPECT_EQ(Names().Cycle(CycleAt(59)), "癸亥");
  EXPECT_EQ(Names().Cycle(CycleAt(-1)), "癸亥");
  EXPECT_EQ(Names().Cycle(CycleOfYear(2024)), "甲辰");
  EXPECT_EQ(Names().Cycle(CycleOfYear(1984)), "甲子");
  EXPECT_EQ(Names().Cycle(CycleOfYear(4)), "甲子");
  EXPECT_EQ(CycleOfYear(1).Index, CycleAt(CycleOfYear(-1).Index + 1).Index);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(CycleOf(CycleAt(i).Stem(), CycleAt(i).Branch()), CycleAt(i)) << i;
}

// Any numbers run on around the cycle without overflow: the day cycle repeats every 60 days to
// the ends of int64_t, and stems and branches of the same parity count on from their remainders.
TEST(Cycle, RunsOnForAnyNumbers) {
  using std::chrono::days;
  const sys_days jiazi = sys_days{std::chrono::year{1949} / 10 / 1};  // day -7397
  for (const days day : {days::min(), days::min() + days{59}, days{-1}, days{0}, jiazi.time_since_epoch(),
                         days::max() - days{60}, days::max() - days{1}}) {
    EXPECT_EQ(CycleOfDay(sys_days{day} + days{1}).Index, (CycleOfDay(sys_days{day}).Index + 1) % 60) << day.count();
  }
  for (int64_t day = -200; day <= 200; ++day) EXPECT_EQ(CycleOfDay(jiazi + days{day}), CycleAt(day)) << day;
  // 2^63 - 1 leaves 7 by 60 and 1949-10-01 (day -7397, 甲子) 43, so 7 - 43 + 60; -2^63 leaves 52.
  EXPECT_EQ(CycleOfDay(sys_days{days::max()}).Index, 24);
  EXPECT_EQ(CycleOfDay(sys_days{days::min()}).Index, 9);
  EXPECT_EQ(CycleOf(INT32_MAX - 1, INT32_MAX - 1), CycleOf((INT32_MAX - 1) % 10, (INT32_MAX - 1) % 12));
  EXPECT_EQ(CycleOf(INT32_MIN, INT32_MIN), CycleOf(2, 4));  // -2^31 leaves 2 by 10 (counted up) and 4 by 12
  EXPECT_EQ(CycleOf(-1, -1), CycleAt(59));                   // 癸亥
  EXPECT_EQ(CycleOf(10, 12), CycleAt(0));
  EXPECT_EQ(CycleOfYear(INT32_MIN).Index, 49);  // astronomical -2^31 + 1, 2^31 + 3 years before AD 4
}

}  // namespace
}  // namespace nongli
