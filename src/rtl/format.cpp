/*
 * Expands a date pattern in one pass from left to right, copying literals and replacing runs of
 * field letters with values from DecodeDate and the time fraction. Names, separator and standard
 * formats are read from the shared FormatSettings on each call, so a change shows in the next
 * text.
 */
#include "rtl/format.h"

#include <cmath>
#include <string>

#include "rtl/text.h"

namespace nongli {

FormatSettingsRecord FormatSettings;

namespace {

std::string Padded(int value, size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// Case is ignored, so "YyyY" is one run of four. The result is at least 1, which keeps the
// caller's loop moving.
size_t RunLength(const std::string& pattern, size_t at) {
  size_t n = 1;
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(pattern[at])));
  while (at + n < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[at + n])) == c) ++n;
  return n;
}

void AppendFormatted(std::string& out, const std::string& pattern, TDateTime date, int depth) {
  uint16_t year = 0, month = 0, day = 0;
  DecodeDate(date, year, month, day);
  // Before 1899-12-30 the fraction is negative but still counts forward from midnight: -1.25 is
  // 06:00 on the day before.
  const double fraction = std::fabs(date - std::trunc(date));
  const long secondsOfDay = std::lround(fraction * 86400.0 - 0.5 < 0 ? 0 : std::floor(fraction * 86400.0 + 1e-7));

  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == '\'' || c == '"') {
      const size_t end = pattern.find(c, i + 1);
      // A quote without its partner takes the rest of the pattern as literal text.
      const size_t stop = end == std::string::npos ? pattern.size() : end;
      out.append(pattern, i + 1, stop - i - 1);
      i = stop + (end == std::string::npos ? 0 : 1);
      continue;
    }
    if (c == '/') {
      out += FormatSettings.DateSeparator;
      ++i;
      continue;
    }
    // Other characters advance one at a time, so "--" yields both dashes.
    const size_t n = (lower == 'y' || lower == 'm' || lower == 'd' || lower == 'h' || lower == 'n' || lower == 's')
                         ? RunLength(pattern, i)
                         : 1;
    switch (lower) {
      case 'y':
        // 2005 gives "05" for one or two letters and "2005" for three or more.
        out += n <= 2 ? Padded(year % 100, 2) : Padded(year, 4);
        break;
      case 'm':
        if (n >= 4) out += FormatSettings.LongMonthNames[month - 1];
        else if (n == 3) out += FormatSettings.LongMonthNames[month - 1].substr(0, 3);
        else out += Padded(month, n);
        break;
      case 'd':
        // Five letters insert the short format, six or more the long one. The depth test stops a
        // stored format that itself contains such a run from recursing without end; there it
        // prints the two-digit day.
        if (n >= 5 && depth == 0) AppendFormatted(out, n == 5 ? FormatSettings.ShortDateFormat : FormatSettings.LongDateFormat, date, 1);
        else out += Padded(day, n >= 2 ? 2 : 1);
        break;
      case 'h':
        out += Padded(static_cast<int>(secondsOfDay / 3600), n >= 2 ? 2 : 1);
        break;
      // Minutes have their own letter because m is the month wherever it stands, as in "hh:nn".
      case 'n':
        out += Padded(static_cast<int>(secondsOfDay / 60 % 60), n >= 2 ? 2 : 1);
        break;
      case 's':
        out += Padded(static_cast<int>(secondsOfDay % 60), n >= 2 ? 2 : 1);
        break;
      default:
        out += c;
        break;
    }
    i += n;
  }
}

}  // namespace

std::string FormatDateTime(const std::string& pattern, TDateTime date) {
  std::string out;
  AppendFormatted(out, pattern, date, 0);
  return out;
}

std::string DateToStr(TDateTime date) { return FormatDateTime(FormatSettings.ShortDateFormat, date); }

}  // namespace nongli
