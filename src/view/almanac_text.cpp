#include "view/almanac_text.h"

#include <cstdio>

namespace nongli {

std::string MoonDayText(const MoonDay& moon, const Names& names) {
  const std::string phase = names.Of(moon.Phase.Phase);
  if (moon.Day != 1) return names.PeriodDayText(phase, moon.Day);
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d", moon.Phase.Time.Hour % 100, moon.Phase.Time.Minute % 100);
  return phase + " " + time;
}

std::vector<std::string> AlmanacParts(const DayAlmanac& almanac, const Names& names, bool labelled) {
  const bool english = names.script() == Script::English;
  const auto label = [&](const char* english_, const char* chinese) {
    return labelled ? (english ? std::string(english_) : names.Text(chinese)) : std::string();
  };
  std::vector<std::string> parts = {label("Moon: ", "月相：") + MoonDayText(almanac.Moon, names)};
  if (almanac.Nine) parts.push_back(names.PeriodDayText(names.Of(almanac.Nine->Name), almanac.Nine->Day));
  if (almanac.Dog) parts.push_back(names.PeriodDayText(names.Of(almanac.Dog->Name), almanac.Dog->Day));
  if (almanac.Plum) parts.push_back(names.Of(*almanac.Plum));
  parts.push_back(label("Pentad: ", "候：") + names.Of(almanac.Phenology));
  for (const TraditionalDay day : almanac.Traditional) parts.push_back(names.Of(day));
  return parts;
}

std::string AlmanacLine(const DayAlmanac& almanac, const Names& names, bool shortLine) {
  std::string line;
  for (const std::string& part : AlmanacParts(almanac, names, !shortLine)) {
    line += (line.empty() ? "" : shortLine ? " " : "  ") + part;
  }
  return line;
}

}  // namespace nongli
