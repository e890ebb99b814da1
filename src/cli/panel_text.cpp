#include "cli/panel_text.h"

namespace nongli::cli {

std::vector<std::string> PanelLines(const DayFacts& facts) {
  std::string first = facts.SelectedDateText;
  if (facts.Festival && !facts.Festival->empty()) first += "  " + *facts.Festival;
  return {first, facts.LunarDateText + "  " + facts.StarSign + "  " + facts.ZodiacText};
}

std::string PillarsLine(const Pillars& pillars) {
  return "八字：" + pillars.Year + "年 " + pillars.Month + "月 " + pillars.Day + "日" +
         (pillars.Hour ? " " + *pillars.Hour + "时" : std::string()) + "（年以立春为界，农历年与生肖以正月初一为界）";
}

}  // namespace nongli::cli
