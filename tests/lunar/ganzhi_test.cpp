// The four pillars: the day's sixty-day cycle, the year and month by the solar terms to the
// minute of 立春, and the hours from 23:00.
#include "lunar/ganzhi.h"

#include <gtest/gtest.h>

namespace nongli {
namespace {

TEST(Pillars, PublishedDaysAndTheMinuteOfLiChun) {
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
      // 立春 2024 at 16:26:56 UTC+8.
      {{2024, 2, 4}, TimeOfDay{16, 26}, DayBoundary::At2300, "癸卯", "乙丑", "戊戌", "庚申"},
      {{2024, 2, 4}, TimeOfDay{16, 27}, DayBoundary::At2300, "甲辰", "丙寅", "戊戌", "庚申"},
      {{2024, 2, 4}, std::nullopt, DayBoundary::At2300, "甲辰", "丙寅", "戊戌", ""},
      {{1990, 5, 17}, TimeOfDay{14, 30}, DayBoundary::At2300, "庚午", "辛巳", "壬午", "丁未"},
      {{2024, 2, 10}, TimeOfDay{23, 30}, DayBoundary::At2300, "甲辰", "丙寅", "乙巳", "丙子"},
      {{2024, 2, 10}, TimeOfDay{23, 30}, DayBoundary::AtMidnight, "甲辰", "丙寅", "甲辰", "丙子"},
      {{2024, 2, 10}, TimeOfDay{0, 59}, DayBoundary::At2300, "甲辰", "丙寅", "甲辰", "甲子"},
      {{2024, 2, 10}, TimeOfDay{1, 0}, DayBoundary::At2300, "甲辰", "丙寅", "甲辰", "乙丑"},
  };
  for (const auto& c : cases) {
    const Pillars pillars = FourPillars(c.Date, c.Time, c.Boundary);
    SCOPED_TRACE(IsoDateText(c.Date) + (c.Time ? " " + std::to_string(c.Time->Hour) + ":" + std::to_string(c.Time->Minute) : ""));
    EXPECT_EQ(pillars.Year, c.Year);
    EXPECT_EQ(pillars.Month, c.Month);
    EXPECT_EQ(pillars.Day, c.Day);
    EXPECT_EQ(pillars.Hour.value_or(""), c.Hour);
  }
}

// The day pillar runs on by one a day, the month's stem follows the year's (甲 and 己 years open
// with 丙寅), and the hours of a day run 子 to 亥.
TEST(Pillars, CyclesRunOn) {
  for (int32_t day = JulianDayNumber({2023, 1, 1}); day < JulianDayNumber({2023, 3, 1}); ++day) {
    const Pillars today = FourPillars(CivilDateOfDayNumber(day), std::nullopt);
    const Pillars tomorrow = FourPillars(CivilDateOfDayNumber(day + 1), std::nullopt);
    int index = 0;
    while (CyclePillar(index) != today.Day) ++index;
    EXPECT_EQ(tomorrow.Day, CyclePillar(index + 1));
  }
  EXPECT_EQ(FourPillars({2024, 2, 20}, std::nullopt).Month, "丙寅");
  EXPECT_EQ(FourPillars({2025, 2, 20}, std::nullopt).Month, "戊寅");
  EXPECT_EQ(FourPillars({2029, 2, 20}, std::nullopt).Month, "丙寅");  // 己酉
  for (int hour = 1; hour < 23; hour += 2) {
    const std::string branch = FourPillars({2024, 2, 10}, TimeOfDay{hour, 0}).Hour.value().substr(3);
    EXPECT_EQ(branch, std::string("丑寅卯辰巳午未申酉戌亥").substr(static_cast<std::size_t>(hour / 2) * 3, 3));
  }
}

}  // namespace
}  // namespace nongli
