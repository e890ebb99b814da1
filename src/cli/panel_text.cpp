#include "cli/panel_text.h"

namespace nongli::cli {

std::vector<std::string> PanelLines(const DayFacts& facts) {
  std::string first = facts.SelectedDateText;
  if (facts.Festival && !facts.Festival->empty()) first += "  " + *facts.Festival;
  return {first, facts.LunarDateText + "  " + facts.StarSign + "  " + facts.ZodiacText};
}

}  // namespace nongli::cli
