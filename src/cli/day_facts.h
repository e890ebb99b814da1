// What the window's info panel tells about one day, and its two lines of text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/dates.h"
#include "lunar/month_view.h"

namespace nongli::cli {

struct DayFacts {
  CivilDate Date;
  std::string SelectedDateText;  // 选定日期为： and the date (GB2312, as all texts here)
  int32_t LunarYear = 0;
  std::string LunarMonthName;  // e.g. 正月, 闰四月
  std::string LunarDayName;    // e.g. 初一
  std::string LunarDateText;
  std::string ZodiacYearText;
  std::string StarSign;
  // The window's festival line: empty on a plain day, unset where the month grid cannot
  // show the date (outside the years 1..9999 or a Julian leap day the grid lacks).
  std::optional<std::string> Festival;
};

// Facts of a date the month view already shows selected.
DayFacts FactsOf(const CivilDate& date, const MonthView& view);
// Facts of any date: through the month view where the grid holds the date.
DayFacts FactsOf(const CivilDate& date);

// The panel as the window arranges it: date and festival, then lunar date, star sign, zodiac.
std::vector<std::string> PanelLines(const DayFacts& facts);

}  // namespace nongli::cli
