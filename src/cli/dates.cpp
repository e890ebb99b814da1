#include "cli/dates.h"

#include "cli/errors.h"
#include "view/day_count.h"
#include "view/quoted.h"
#include "cli/today.h"

#include <cctype>

#include <nongli/names.h>

namespace nongli::cli {
bool IsDateWord(std::string_view text) { return text == "today" || text == "tomorrow" || text == "yesterday"; }

CivilDate ParseDateOrThrow(std::string_view text) {
  if (IsDateWord(text)) {
    const int32_t offset = text == "tomorrow" ? 1 : text == "yesterday" ? -1 : 0;
    return CivilDateOf(view::DaysOf(TodayCivilDate()) + std::chrono::days{offset});
  }
  CivilDate date;
  Message error;
  if (!ParseDate(text, date, error)) throw UsageError(Say("%1$s: %2$s", {view::Quoted(text), error}));
  return date;
}

std::optional<int> MonthNamed(std::string_view text) {
  const auto lower = [](std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  const std::string typed = lower(text);
  const Names english(Script::English), chinese;
  for (int m = 1; m <= 12; ++m) {
    const std::chrono::month month(static_cast<unsigned>(m));
    // An English name or any beginning of it from three letters on (feb, sept).
    if (typed.size() >= 3 && lower(english.GregorianMonth(month)).starts_with(typed)) return m;
    if (text == chinese.GregorianMonth(month)) return m;
  }
  // 2月
  if (text.ends_with("月")) {
    size_t at = 0;
    int32_t month = 0;
    const std::string_view digits = text.substr(0, text.size() - std::string_view("月").size());
    if (ReadDigits(digits, at, month) && at == digits.size() && month >= 1 && month <= 12) return month;
  }
  return std::nullopt;
}

int32_t ParseMonth(std::string_view text) {
  if (const std::optional<int> named = MonthNamed(text)) return *named;
  return ParseMonthNumber(text);
}

int32_t ParseYear(std::string_view text, const YearSpan& span) {
  const bool negative = text.starts_with('-');
  const std::string_view digits = negative ? text.substr(1) : text;
  size_t at = 0;
  int32_t year = 0;
  if (!ReadDigits(digits, at, year) || at != digits.size()) throw UsageError(Say("%1$s: not a year", {view::Quoted(text)}));
  if (negative) year = -year;
  if (!span.Holds(year)) {
    if (year == 0 && span.First < 0) {
      throw UsageError(Say("%1$s: %2$s", {view::Quoted(text), Say("there is no year 0; the year before 1 is -1 (1 BC)")}));
    }
    throw UsageError(OutsideMessage(span, view::Quoted(text)));
  }
  return year;
}

int32_t ParseMonthNumber(std::string_view text) {
  size_t at = 0;
  int32_t month = 0;
  if (!ReadDigits(text, at, month) || at != text.size() || month < 1 || month > 12) {
    throw UsageError(Say("%1$s: not a month; months run from 1 to 12", {view::Quoted(text)}));
  }
  return month;
}

}  // namespace nongli::cli
