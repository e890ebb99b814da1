#include "view/solar_term_table.h"

#include <algorithm>
#include <cstdio>

#include "view/cell_names.h"
#include "view/month_view.h"

namespace nongli {

std::vector<SolarTermRow> SolarTermRows(const SolsticeYear& year) {
  std::vector<SolarTermRow> rows;
  for (std::size_t j = 0; j < year.Months.size(); ++j) rows.push_back({year.Terms[2 * j], year.Terms[2 * j + 1], year.Months[j]});
  return rows;
}

std::string TableTimeText(const CivilMoment& moment) {
  char text[64];
  const CivilDate date = moment.Date();
  const TimeOfDay clock = moment.Time();
  const int32_t astronomical = date.Year < 0 ? date.Year + 1 : date.Year;
  std::snprintf(text, sizeof text, "%d-%02d-%02d %02d:%02d:%02d", astronomical, date.Month, date.Day, clock.Hour,
                clock.Minute, clock.Second);
  return text;
}

namespace {

// YYYY-MM-DD HH:MM:SS, the year as wide as it is.
std::string IsoMomentText(const CivilMoment& moment) {
  char time[32];
  const TimeOfDay clock = moment.Time();
  std::snprintf(time, sizeof time, " %02d:%02d:%02d", clock.Hour, clock.Minute, clock.Second);
  return IsoDateText(moment.Date()) + time;
}

// The rows in English: a name too long for a fixed width of the Chinese table has columns of
// its own.
std::vector<std::string> EnglishLines(const SolsticeYear& year, const Names& english) {
  std::vector<std::string> lines;
  for (const SolarTermRow& row : SolarTermRows(year)) {
    std::string line;
    for (const SolarTermEvent& term : {row.Minor, row.Major}) {
      const std::string name = english.Of(term.Term);
      line += name + std::string(static_cast<std::size_t>(std::max(1, 21 - static_cast<int>(name.size()))), ' ') +
              IsoMomentText(term.Time) + "   ";
    }
    const LunarMonthInfo& month = row.Month;
    line += english.LunarMonth(month.Number, month.Leap).value() + " (" + std::to_string(month.Days) + " days) " +
            IsoMomentText(month.NewMoon);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

std::vector<std::string> SolarTermTableLines(const SolsticeYear& year, const Names& names) {
  if (names.script() == Script::English) return EnglishLines(year, names);
  std::vector<std::string> lines;
  for (const SolarTermRow& row : SolarTermRows(year)) {
    std::string line;
    for (const SolarTermEvent& term : {row.Minor, row.Major}) {
      line += names.Of(term.Term) + ": " + TableTimeText(term.Time) + " ";
    }
    const LunarMonthInfo& month = row.Month;
    line += MonthStart(month.Number, month.Leap, month.Days, names) + ": " + TableTimeText(month.NewMoon);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string SolarTermTableText(const SolsticeYear& year, const Names& names) {
  std::string text;
  for (const std::string& line : SolarTermTableLines(year, names)) text += line + "\r\n";
  return text;
}

std::string SolarTermTableTitle(int32_t year, const Voice& voice) {
  return voice.Say("Solar terms and lunar months of %1$s (UTC+8)", {std::to_string(year)});
}

std::string SolarTermTableHeading(const Voice& voice) {
  if (voice.English()) return "";
  return voice.Tr("Term  Its time          Term  Its time          Month     Its first day and time");
}

}  // namespace nongli
