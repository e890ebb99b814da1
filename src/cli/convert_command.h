// nongli convert: lunar date texts of dates given as arguments.
#pragma once

#include <string>
#include <vector>

#include "cli/output.h"
#include "cli/texts.h"

namespace nongli::cli {

// One text (or JSON object) per date. Every date is checked before anything is written
// (UsageError).
int ConvertArguments(const std::vector<std::string>& dates, Output& out, bool json, const CalendarTexts& texts);

}  // namespace nongli::cli
