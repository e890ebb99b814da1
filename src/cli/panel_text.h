// The info panel of a day as two lines of a terminal, arranged as the window arranges it:
// date and festival, then lunar date, star sign and cyclic year.
#pragma once

#include <string>
#include <vector>

#include "lunar/day_facts.h"
#include "lunar/ganzhi.h"

namespace nongli::cli {

std::vector<std::string> PanelLines(const DayFacts& facts);

// 八字：甲辰年 丙寅月 戊戌日 庚申时, and how its year differs from the lunar year.
std::string PillarsLine(const Pillars& pillars);

}  // namespace nongli::cli
