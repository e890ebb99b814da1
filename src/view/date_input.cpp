#include "view/date_input.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>

#include <nongli/names.h>

#include "view/year_span.h"

namespace nongli {
namespace {

// A year as a message names it: 2024, 100 BC (公元前100).
Message::Part YearPart(int32_t year) {
  if (year < 0) return Say("%1$s BC", {std::to_string(-year)});
  return std::to_string(year);
}

// The month and year as English writes them (February 2024); the other languages take the
// year and the month's number.
Message::Part YearMonthPart(int32_t year, int32_t month) {
  return Message::Part([year, month](const Voice& voice) {
    return voice.names().GregorianMonth(std::chrono::month(static_cast<unsigned>(month))) + " " + YearPart(year).In(voice);
  });
}

std::string IsoText(int32_t year, int32_t month, int32_t day) { return IsoDateText(CivilDate{year, month, day}); }

// A date typed day or month first (10-02-2024, 30-02-2024): the same date written year first,
// read both ways where both could be meant.
Message YearFirstHint(int32_t first, int32_t second, int32_t year) {
  const auto exists = [year](int32_t month, int32_t day) { return CivilDate{year, month, day}.ok(); };
  const bool dayFirst = exists(second, first), monthFirst = exists(first, second) && first != second;
  if (dayFirst && monthFirst) {
    return Say("dates are written year first (Y-M-D): %1$s if it was day-month-year, %2$s if month-day-year",
               {IsoText(year, second, first), IsoText(year, first, second)});
  }
  if (dayFirst || monthFirst) {
    return Say("dates are written year first (Y-M-D): %1$s", {dayFirst ? IsoText(year, second, first) : IsoText(year, first, second)});
  }
  // Neither order gives a date: show the likelier one, and what is wrong with it.
  CivilDate unused;
  Message error;
  const bool monthSecond = second >= 1 && second <= 12;
  const int32_t month = monthSecond ? second : first, day = monthSecond ? first : second;
  const std::string written = std::to_string(year) + "-" + (month < 10 ? "0" : "") + std::to_string(month) + "-" +
                              (day < 10 ? "0" : "") + std::to_string(day);
  ParseCivilDate(written, unused, error);
  return Say("dates are written year first (Y-M-D): %1$s, and there %2$s", {written, error});
}

// The Chinese date's own marks: 2024年2月10日.
constexpr std::string_view YearMark = "年", MonthMark = "月", DayMark = "日";

// A date's three numbers as written, before they are checked.
struct WrittenDate {
  int32_t Year = 0, Month = 0, Day = 0;
  bool BeforeChrist = false;
  // Day or month first and a four-digit year last (10-02-2024): then Year, Month and Day hold
  // the fields in the order written.
  bool YearLast = false;
};

// Three numbers with the separator between them, the year first (2024-2-10, -1-01-01, 2024/2/10),
// or a four-digit year last (10-02-2024, 10/02/2024, 10.02.2024); the whole text.
bool ReadSeparated(std::string_view s, char separator, WrittenDate& written) {
  written = {};
  std::size_t at = 0;
  written.BeforeChrist = separator == '-' && s.starts_with('-');
  if (written.BeforeChrist) ++at;
  const std::size_t firstAt = at;
  if (!ReadDigits(s, at, written.Year)) return false;
  const std::size_t firstDigits = at - firstAt;
  if (at == s.size() || s[at++] != separator || !ReadDigits(s, at, written.Month)) return false;
  if (at == s.size() || s[at++] != separator) return false;
  const std::size_t lastAt = at;
  if (!ReadDigits(s, at, written.Day) || at != s.size()) return false;
  written.YearLast = !written.BeforeChrist && firstDigits <= 2 && at - lastAt == 4;
  // Dots are read only to say how the date is written here.
  return separator != '.' || written.YearLast;
}

// The number at `at` followed by the mark; `at` moves past both.
bool ReadMarked(std::string_view s, std::size_t& at, int32_t& value, std::string_view mark) {
  if (!ReadDigits(s, at, value) || !s.substr(at).starts_with(mark)) return false;
  at += mark.size();
  return true;
}

// 2024年2月10日; the whole text.
bool ReadChinese(std::string_view s, WrittenDate& written) {
  written = {};
  std::size_t at = 0;
  return ReadMarked(s, at, written.Year, YearMark) && ReadMarked(s, at, written.Month, MonthMark) &&
         ReadMarked(s, at, written.Day, DayMark) && at == s.size();
}

// 20240210: eight digits, the year's four first.
bool ReadEightDigits(std::string_view s, WrittenDate& written) {
  written = {};
  if (s.size() != 8 || !std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; })) return false;
  const auto number = [s](std::size_t at, std::size_t digits, int32_t& value) {
    std::size_t read = 0;
    return ReadDigits(s.substr(at, digits), read, value);
  };
  return number(0, 4, written.Year) && number(4, 2, written.Month) && number(6, 2, written.Day);
}

bool ReadWrittenDate(std::string_view s, WrittenDate& written) {
  return ReadEightDigits(s, written) || ReadChinese(s, written) || ReadSeparated(s, '-', written) ||
         ReadSeparated(s, '/', written) || ReadSeparated(s, '.', written);
}

}  // namespace

bool ReadDigits(std::string_view text, std::size_t& at, int32_t& value, int maxDigits) {
  const std::size_t start = at;
  const std::size_t most = static_cast<std::size_t>(std::clamp(maxDigits, 1, 9));
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    if (at - start == most) return false;
    value = value * 10 + (text[at++] - '0');
  }
  return at > start;
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

bool ParseCivilDate(std::string_view text, CivilDate& date, Message& error) {
  WrittenDate written;
  if (!ReadWrittenDate(TrimBlanks(text), written)) {
    error = Say("not a date; write Y-M-D (2024-02-10; -1-01-01 is 1 BC), 2024/2/10, 2024年2月10日 or 20240210");
    return false;
  }
  if (written.YearLast) {
    error = YearFirstHint(written.Year, written.Month, written.Day);
    return false;
  }
  int32_t year = written.Year;
  const int32_t month = written.Month, day = written.Day;
  const bool beforeChrist = written.BeforeChrist;
  if (year == 0) {
    error = Say("there is no year 0; the year before 1 is -1 (1 BC)");
    return false;
  }
  if (beforeChrist) year = -year;
  if (!CalendarYears.Holds(year)) {
    error = OutsideMessage(CalendarYears, std::to_string(year));
    return false;
  }
  if (month < 1 || month > 12) {
    error = Say("month %1$s does not exist; months run from 1 to 12", {std::to_string(month)});
    return false;
  }
  const int length = DaysInCivilMonth(year, month);
  if (day < 1 || day > length) {
    // The English month and year (February 2024), and the numbers for languages that write 2024年2月.
    error = Say("day %1$s does not exist; %2$s has %3$s days",
                {std::to_string(day), YearMonthPart(year, month), std::to_string(length), YearPart(year), std::to_string(month)});
    return false;
  }
  if (!CivilDate{year, month, day}.ok()) {
    error = Say("1582-10-05 to 1582-10-14 do not exist; the Gregorian calendar follows 1582-10-04 with 1582-10-15");
    return false;
  }
  date = {year, month, day};
  return true;
}

bool ParseShortDate(std::string_view text, const DateFormat& format, GregorianDate& date) {
  const std::string_view s = TrimBlanks(text), pattern = format.ShortPattern;
  std::size_t at = 0;
  int32_t year = 0, month = 0, day = 0;
  // The text must hold what the pattern writes, read in the pattern's own terms (FormatDate).
  const auto literal = [&](std::string_view expected) {
    if (!s.substr(at).starts_with(expected)) return false;
    at += expected.size();
    return true;
  };
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      const std::size_t end = pattern.find(c, i + 1);
      const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
      if (!literal(pattern.substr(i + 1, stop - i - 1))) return false;
      i = stop + (end == std::string_view::npos ? 0 : 1);
      continue;
    }
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t run = 1;
    while ((letter == 'y' || letter == 'm' || letter == 'd') && i + run < pattern.size() &&
           std::tolower(static_cast<unsigned char>(pattern[i + run])) == letter) {
      ++run;
    }
    bool read = true;
    if (letter == 'y') {
      read = run > 2 && ReadDigits(s, at, year, 4);  // two digits would not tell the century
    } else if (letter == 'm' && run >= 3) {
      // The longest name that fits, so that a name that begins another is not taken for it.
      std::size_t longest = 0;
      for (int m = 1; m <= 12; ++m) {
        const std::string& name = format.MonthNames[static_cast<std::size_t>(m - 1)];
        if (!name.empty() && name.size() > longest && s.substr(at).starts_with(name)) {
          longest = name.size();
          month = m;
        }
      }
      read = longest > 0;
      at += longest;
    } else if (letter == 'm') {
      read = ReadDigits(s, at, month, 2);
    } else if (letter == 'd') {
      read = ReadDigits(s, at, day, 2);
    } else {
      read = literal(std::string_view(c == '/' ? &format.Separator : &pattern[i], 1));
    }
    if (!read) return false;
    i += run;
  }
  const GregorianDate found{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (at != s.size() || year < FirstGregorianYear || year > LastGregorianYear || !found.ok()) return false;
  date = found;
  return true;
}

}  // namespace nongli
