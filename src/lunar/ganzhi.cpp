#include "lunar/ganzhi.h"

#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "lunar/solar_terms.h"

namespace nongli {
namespace {

constexpr std::array<std::string_view, 10> Stems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<std::string_view, 12> Branches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                       "午", "未", "申", "酉", "戌", "亥"};

constexpr int LiChunIndex = 21;  // in SolarTermNames: 315 degrees

int64_t FloorMod(int64_t a, int64_t b) { return ((a % b) + b) % b; }

int64_t CivilSeconds(const CivilDate& date, const TimeOfDay& time) {
  return CivilSecondsOf(date, time.Hour, time.Minute, 0);
}

struct Jie {
  int64_t Seconds;
  int Index;  // into SolarTermNames
};

// The 节 (minor terms) of the solar-term tables of three years around the civil year, in order.
std::vector<Jie> JieAround(int32_t civilYear) {
  std::vector<Jie> terms;
  for (int32_t year = civilYear - 1; year <= civilYear + 1; ++year) {
    for (const SolarTermRow& row : ComputeSolarTermYear(year).Rows) {
      const Jie jie{CivilMomentOf(row.Minor.Moment).Seconds, row.Minor.Index};
      if (terms.empty() || jie.Seconds > terms.back().Seconds) terms.push_back(jie);
    }
  }
  return terms;
}

}  // namespace

std::string CyclePillar(int64_t index) {
  return std::string(Stems[static_cast<std::size_t>(FloorMod(index, 10))]) +
         std::string(Branches[static_cast<std::size_t>(FloorMod(index, 12))]);
}

Pillars FourPillars(const CivilDate& date, std::optional<TimeOfDay> time, DayBoundary boundary) {
  // Without a time of day the year and month are those at the end of the day, so that the day
  // of a 节 shows the month it begins, as almanacs print it.
  const int64_t at = time ? CivilSeconds(date, *time) : CivilSecondsOf(date, 23, 59, 59);
  const std::vector<Jie> terms = JieAround(date.Year);
  std::size_t last = 0;
  while (last + 1 < terms.size() && terms[last + 1].Seconds <= at) ++last;
  std::size_t liChun = last;
  while (liChun > 0 && terms[liChun].Index != LiChunIndex) --liChun;

  // The 八字 year: the civil year of the last 立春 (1984 is 甲子).
  const int32_t liChunYear = CivilDateOfDayNumber(static_cast<int32_t>(terms[liChun].Seconds / 86400)).Year;
  const int64_t astronomicalYear = liChunYear < 0 ? liChunYear + 1 : liChunYear;
  const int64_t yearIndex = astronomicalYear - 4;

  // Months from 寅 at 立春; the stem of 寅 follows the year's stem (甲 and 己 years begin with 丙寅).
  const int64_t monthFromTiger = FloorMod((terms[last].Index - LiChunIndex) / 2, 12);
  const int64_t tigerStem = FloorMod(yearIndex, 10) % 5 * 2 + 2;

  Pillars pillars;
  pillars.Year = CyclePillar(yearIndex);
  pillars.Month = std::string(Stems[static_cast<std::size_t>(FloorMod(tigerStem + monthFromTiger, 10))]) +
                  std::string(Branches[static_cast<std::size_t>(FloorMod(2 + monthFromTiger, 12))]);

  // 1949-10-01 (day number 2433191) was a 甲子 day.
  const int64_t dayIndex = int64_t{JulianDayNumber(date)} - 2433191;
  const bool lateRat = time && time->Hour == 23;  // 23:00 to midnight: the next day's 子时
  pillars.Day = CyclePillar(dayIndex + (lateRat && boundary == DayBoundary::At2300 ? 1 : 0));
  if (time) {
    // The hours run on in one sixty-cycle: the 子时 of a day is its day index times 12.
    const int64_t branch = (time->Hour + 1) / 2 % 12;
    pillars.Hour = CyclePillar((dayIndex + (lateRat ? 1 : 0)) * 12 + branch);
  }
  return pillars;
}

}  // namespace nongli
