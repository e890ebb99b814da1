#include "view/almanac_text.h"

#include <cstdio>

namespace nongli {

std::string MoonDayText(const MoonDay& moon, const Names& names) {
  if (moon.Day != 1) return names.PeriodDayText(PeriodDay<MoonPhase>{moon.Phase.Phase, moon.Day});
  const std::string phase = names.Of(moon.Phase.Phase);
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d", moon.Phase.Time.Time().Hour % 100, moon.Phase.Time.Time().Minute % 100);
  return phase + " " + time;
}

std::vector<std::string> AlmanacParts(const DayAlmanac& almanac, const Voice& voice, bool labelled) {
  const Names& names = voice.names();
  const std::string moon = MoonDayText(almanac.Moon, names), pentad = names.Of(almanac.Phenology);
  std::vector<std::string> parts = {labelled ? voice.Say("Moon: %1$s", {moon}) : moon};
  if (almanac.Nine) parts.push_back(names.PeriodDayText(*almanac.Nine));
  if (almanac.Dog) parts.push_back(names.PeriodDayText(*almanac.Dog));
  if (almanac.Plum) parts.push_back(names.Of(*almanac.Plum));
  parts.push_back(labelled ? voice.Say("Pentad: %1$s", {pentad}) : pentad);
  for (const TraditionalDay day : almanac.Traditional) parts.push_back(names.Of(day));
  return parts;
}

std::string AlmanacLine(const DayAlmanac& almanac, const Voice& voice, bool shortLine) {
  std::string line;
  for (const std::string& part : AlmanacParts(almanac, voice, !shortLine)) {
    line += (line.empty() ? "" : shortLine ? " " : "  ") + part;
  }
  return line;
}

}  // namespace nongli
