// Dates as text in the style of a locale: a date separator, a short date pattern and the long
// month names, all UTF-8. Pure functions; a DateFormat may be shared between threads. A DateFormat is a plain value: the window fills one
// from the user's locale, the terminal program uses ISO 8601.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <nongli/names.h>

#include "view/gregorian.h"

namespace nongli {

// Patterns are made of "yyyy" (four digits), "yy", "mmmm" (the long month name), "mm",
// "m", "dd", "d", "/" (the date separator), text in single or double quotes, and any other
// character as it is.
struct DateFormat {
  char Separator = '/';
  std::string ShortPattern = "yyyy/m/d";
  std::array<std::string, 12> MonthNames = EnglishNames();

 private:
  static std::array<std::string, 12> EnglishNames() {
    const Names english(Script::English);
    std::array<std::string, 12> names;
    for (unsigned m = 1; m <= 12; ++m) names[m - 1] = english.GregorianMonth(std::chrono::month(m));
    return names;
  }
};

// yyyy-mm-dd, whatever the locale.
DateFormat IsoDateFormat();

std::string FormatDate(std::string_view pattern, GregorianDate date, const DateFormat& format);

// The date in the format's short pattern.
inline std::string ShortDateText(GregorianDate date, const DateFormat& format) {
  return FormatDate(format.ShortPattern, date, format);
}

}  // namespace nongli
