// Lunar date texts of many dates: the year tables are computed together, several years at
// once on all cores, and kept, so a long list costs one table build per civil year.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "cli/dates.h"
#include "lunar/year_table.h"

namespace nongli::cli {

class LunarConverter {
 public:
  // The civil year whose table converts the date: the date's own year, since a date's Julian
  // Day falls at 20:00 UTC+8 of that date (1582-10-15, which the lookup names 1582-10-05, too).
  static int32_t CivilYearOf(const CivilDate& date) { return date.Year; }

  // Computes the tables of these civil years that are not kept yet, in parallel.
  void Prepare(std::vector<int32_t> civilYears);

  // GB2312 lunar date text, e.g. 甲辰年正月初一; computes the table when not prepared.
  std::string Text(long double jd, int32_t civilYear);

 private:
  const LunarYearTableRecord& Table(int32_t civilYear);

  std::unordered_map<int32_t, LunarYearTableRecord> tables_;
};

}  // namespace nongli::cli
