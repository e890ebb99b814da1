// The user's locale as the window code reads it, and date formatting through it.
// Texts here are GB2312 bytes like every other text of the engine.
#pragma once

#include <array>
#include <string>

#include "rtl/datetime.h"

namespace nongli {

struct FormatSettingsRecord {
  char DateSeparator = '/';
  // Patterns of y, m, d letters; '/' stands for DateSeparator; quoted text is literal.
  std::string ShortDateFormat = "yyyy/m/d";
  std::string LongDateFormat = "yyyy'-'mm'-'dd";
  std::array<std::string, 12> LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December"};
};

// Process-wide, filled once at start-up (the window fills it from the system locale).
extern FormatSettingsRecord FormatSettings;

// Patterns: "yyyy" (4 digits), "yy", "mmmm" (long month name), "mm", "m", "dd", "d",
// "/" (date separator), text in single or double quotes, any other character as is.
std::string FormatDateTime(const std::string& pattern, TDateTime date);

// The date in the locale's short date format.
std::string DateToStr(TDateTime date);

}  // namespace nongli
