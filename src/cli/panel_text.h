// The info panel of a day as two lines of a terminal, arranged as the window arranges it:
// date and festival, then lunar date, star sign and cyclic year.
#pragma once

#include <string>
#include <vector>

#include "lunar/day_facts.h"

namespace nongli::cli {

std::vector<std::string> PanelLines(const DayFacts& facts);

}  // namespace nongli::cli
