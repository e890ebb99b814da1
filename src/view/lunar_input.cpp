#include "view/lunar_input.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nongli/cycle.h>
#include <nongli/date.h>
#include <nongli/names.h>

#include "view/date_input.h"
#include "view/year_span.h"

namespace nongli {
namespace {

constexpr const char* MonthDayShape =
    N_("not a lunar month and day; write MONTH-DAY with L or 闰 before a leap month (8-15, L4-10), or the "
       "calendar's text (三月初八, 闰六月初一, Month 3, Day 8), also with its year (丙午年三月初八)");
constexpr const char* DateShape =
    N_("not a lunar date; write YEAR-MONTH-DAY with L or 闰 before a leap month (2025-L6-1), or the calendar's "
       "text with its year (2025-八月十五, 乙巳年八月十五, Month 8, Day 15, Yisi 乙巳 (Year of the Snake))");

// Days people spell out where the calendar writes one character for the tens: 二十 for 廿
// (二十一 for 廿一), and 卅 where it spells out 三十.
constexpr std::string_view SpelledTwenty = "二十", Twenty = "廿", ShortThirty = "卅", Thirty = "三十";

struct NamedMonth {
  std::string Text;  // as the month-day text writes it before the day: 闰四月; Leap Month 4,
  int Month;
  bool Leap;
};

struct NamedDay {
  std::string Text;
  int Day;
};

// A cyclic year as a lunar date's text writes it around the month and day: 甲辰年 before it, or
// ", Jiachen 甲辰 (Year of the Dragon)" after it.
struct NamedYear {
  std::string Before, After;
  int Place;
};

// What a lunar date's text gives: its month and day, and the years it names.
struct LunarText {
  LunarMonthDay MonthDay;
  bool Numbered = false;  // a civil year number before it: 2025-
  int32_t Year = 0;       //   that number, -1 for 1 BC, 0 when written so
  int CyclePlace = -1;    // the cyclic year around it, -1 for none
};

// The number at the front of the text, of at most `digits` digits, taken off the text.
bool ReadNumber(std::string_view& text, int& value, int digits) {
  std::size_t at = 0;
  int32_t read = 0;
  if (!ReadDigits(text, at, read, digits)) return false;
  value = read;
  text.remove_prefix(at);
  return true;
}

// The names of lunar months, days and cyclic years in one script, as Names writes them.
class ScriptNames {
 public:
  explicit ScriptNames(const Names& names) {
    const bool english = names.script() == Script::English;
    for (int month = 1; month <= 12; ++month) {
      for (const bool leap : {false, true}) {
        // The month as the month-day text writes it before its day (with ", " in English).
        const std::string monthDay = names.MonthDayText({month, leap, 1});
        AddMonth(monthDay.substr(0, monthDay.size() - names.LunarDay(1).value().size()), month, leap);
      }
      if (english) continue;
      // 闰 or 閏: what the leap month's name has before the ordinary month's.
      const std::string plain = names.LunarMonth(month, false).value(), leap = names.LunarMonth(month, true).value();
      const std::string mark = leap.substr(0, leap.size() - plain.size());
      if (std::ranges::find(leapMarks_, mark) == leapMarks_.end()) leapMarks_.push_back(mark);
      // The months by their numbers too (一月, 十一月, 十二月), as the Gregorian months are named.
      AddMonth(names.GregorianMonth(std::chrono::month(static_cast<unsigned>(month))), month, false);
      AddMonth(mark + names.GregorianMonth(std::chrono::month(static_cast<unsigned>(month))), month, true);
    }
    // Longer names first, so that no name is taken for a shorter one it begins with.
    std::ranges::stable_sort(months_, [](const NamedMonth& a, const NamedMonth& b) { return a.Text.size() > b.Text.size(); });
    for (int day = 1; day <= 30; ++day) days_.push_back({names.LunarDay(day).value(), day});
    for (int place = 0; place < 60; ++place) {
      // A year of that place: 1984 was 甲子.
      const LunarDate sample{1984 + place, 1, false, 1};
      const std::string whole = names.LunarDateText(sample), monthDay = names.MonthDayText(sample.MonthDay());
      const std::size_t at = whole.find(monthDay);
      years_.push_back({whole.substr(0, at), whole.substr(at + monthDay.size()), place});
    }
  }

  // The month and day with or without the cyclic year around them: the whole text.
  bool ReadWithCycle(std::string_view text, LunarText& read) const {
    if (ReadMonthDay(text, read.MonthDay)) return true;
    for (const NamedYear& year : years_) {
      const std::size_t around = year.Before.size() + year.After.size();
      if (text.size() < around || !text.starts_with(year.Before) || !text.ends_with(year.After)) continue;
      if (ReadMonthDay(text.substr(year.Before.size(), text.size() - around), read.MonthDay)) {
        read.CyclePlace = year.Place;
        return true;
      }
    }
    return false;
  }

 private:
  void AddMonth(std::string text, int month, bool leap) {
    if (std::ranges::any_of(months_, [&](const NamedMonth& named) { return named.Text == text; })) return;
    months_.push_back({std::move(text), month, leap});
  }

  // 8-15, L4-10, 闰4-10: the whole text.
  bool ReadNumbers(std::string_view text, LunarMonthDay& monthDay) const {
    monthDay.Leap = text.starts_with("L") || text.starts_with("l");
    if (monthDay.Leap) text.remove_prefix(1);
    for (const std::string& mark : leapMarks_) {
      if (monthDay.Leap || !text.starts_with(mark)) continue;
      monthDay.Leap = true;
      text.remove_prefix(mark.size());
    }
    if (!ReadNumber(text, monthDay.Month, 2) || !text.starts_with("-")) return false;
    text.remove_prefix(1);
    return ReadNumber(text, monthDay.Day, 2) && text.empty();
  }

  // A month name and a day name, or the numbers: the whole text.
  bool ReadMonthDay(std::string_view text, LunarMonthDay& monthDay) const {
    if (ReadNumbers(text, monthDay)) return true;
    for (const NamedMonth& month : months_) {
      if (!text.starts_with(month.Text)) continue;
      if (const int day = DayNamed(text.substr(month.Text.size())); day != 0) {
        monthDay = {month.Month, month.Leap, day};
        return true;
      }
    }
    return false;
  }

  // The day of a day name, 0 for none.
  int DayNamed(std::string_view text) const {
    std::string spelled(text);
    if (spelled.starts_with(SpelledTwenty)) spelled.replace(0, SpelledTwenty.size(), Twenty);
    if (spelled == ShortThirty) spelled = Thirty;
    for (const NamedDay& day : days_) {
      if (day.Text == spelled) return day.Day;
    }
    return 0;
  }

  std::vector<NamedMonth> months_;
  std::vector<NamedDay> days_;
  std::vector<NamedYear> years_;
  std::vector<std::string> leapMarks_;
};

// The scripts in the order they are tried. The Simplified and English names cost nothing to
// make; the Traditional ones load OpenCC's dictionaries (a tenth of a second), so only a text
// the others cannot read makes them. Each is made once, on first use, and never changes.
constexpr int ScriptCount = 4;

const ScriptNames& ScriptAt(int i) {
  switch (i) {
    case 0: {
      static const ScriptNames simplified{Names(Script::Simplified)};
      return simplified;
    }
    case 1: {
      static const ScriptNames english{Names(Script::English)};
      return english;
    }
    case 2: {
      static const ScriptNames taiwan{Names(Script::Traditional, TraditionalStandard::Taiwan)};
      return taiwan;
    }
    default: {
      static const ScriptNames hongKong{Names(Script::Traditional, TraditionalStandard::HongKong)};
      return hongKong;
    }
  }
}

// A lunar date text in the names of one script; false when it has no such shape.
bool ReadLunarText(std::string_view text, const ScriptNames& names, LunarText& read) {
  if (names.ReadWithCycle(text, read)) return true;
  // A civil year number before it: 2025-8-15, -1182-1-1, 2025-八月十五.
  const bool beforeChrist = text.starts_with("-");
  if (beforeChrist) text.remove_prefix(1);
  int year = 0;
  if (!ReadNumber(text, year, 5) || !text.starts_with("-")) return false;
  text.remove_prefix(1);
  if (!names.ReadWithCycle(text, read)) return false;
  read.Numbered = true;
  read.Year = beforeChrist ? -year : year;
  return true;
}

// A lunar date text in the names of any script.
bool ReadLunarText(std::string_view text, LunarText& read) {
  text = TrimBlanks(text);
  for (int i = 0; i < ScriptCount; ++i) {
    read = LunarText();
    if (ReadLunarText(text, ScriptAt(i), read)) return true;
  }
  return false;
}

bool CheckRanges(const LunarMonthDay& monthDay, Message& error) {
  if (monthDay.Month < 1 || monthDay.Month > 12) {
    error = Say("lunar month %1$s does not exist; months run from 1 to 12", {std::to_string(monthDay.Month)});
    return false;
  }
  if (monthDay.Day < 1 || monthDay.Day > 30) {
    error = Say("lunar day %1$s does not exist; days run from 1 to 30", {std::to_string(monthDay.Day)});
    return false;
  }
  return true;
}

// A cyclic year by its name in the language a message is said in: 甲辰; Jiachen 甲辰.
Message::Part CyclicYearPart(int32_t year) {
  return Message::Part([year](const Voice& voice) { return voice.names().CyclicYear(year); });
}

}  // namespace

int32_t YearOfCycleNear(int cyclePlace, int32_t thisYear) {
  const int offset = ((cyclePlace - CycleOfYear(thisYear).Index) % 60 + 60) % 60;
  // Counted without the gap of the missing year 0.
  const int32_t counted = (thisYear < 0 ? thisYear + 1 : thisYear) + (offset < 30 ? offset : offset - 60);
  return counted <= 0 ? counted - 1 : counted;
}

bool ParseLunarMonthDay(std::string_view text, LunarMonthDay& monthDay, Message& error) {
  LunarText read;
  if (!ReadLunarText(text, read)) {
    error = Message(MonthDayShape);
    return false;
  }
  if (!CheckRanges(read.MonthDay, error)) return false;
  monthDay = read.MonthDay;
  return true;
}

bool ParseLunarDate(std::string_view text, int32_t thisYear, LunarDate& date, Message& error) {
  LunarText read;
  if (!ReadLunarText(text, read)) {
    error = Message(DateShape);
    return false;
  }
  if (!read.Numbered && read.CyclePlace < 0) {
    error = Say("the year is missing; write it before the month (2025-L6-1, 2025-八月十五) or as the calendar does (乙巳年八月十五)");
    return false;
  }
  int32_t year = read.Numbered ? read.Year : YearOfCycleNear(read.CyclePlace, thisYear);
  if (read.Numbered && year == 0) {
    error = Say("there is no year 0; the year before 1 is -1 (1 BC)");
    return false;
  }
  if (!LunarYears.Holds(year)) {
    error = OutsideMessage(LunarYears, std::to_string(year));
    return false;
  }
  if (read.Numbered && read.CyclePlace >= 0 && CycleOfYear(year).Index != read.CyclePlace) {
    // 2025-丙午年正月初一: two years that disagree.
    error = Say("the lunar year %1$s is %2$s, not %3$s",
                {std::to_string(year), CyclicYearPart(year), CyclicYearPart(YearOfCycleNear(read.CyclePlace, year))});
    return false;
  }
  if (!CheckRanges(read.MonthDay, error)) return false;
  date = {year, read.MonthDay.Month, read.MonthDay.Leap, read.MonthDay.Day};
  return true;
}

Message LunarDateProblem(const LunarDate& date, const Error& error) {
  const std::string year = std::to_string(date.Year);
  // The months by their names in the language the message is said in.
  const auto month = [](int number, bool leap) {
    return Message::Part([number, leap](const Voice& voice) {
      return voice.names().LunarMonth(number, leap).value_or(std::to_string(number));
    });
  };
  switch (error.Code) {
    case ErrorCode::NoSuchLeapMonth:
      if (error.LeapMonth == 0) return Say("%1$s has no %2$s; it has no leap month", {year, month(date.Month, true)});
      return Say("%1$s has no %2$s; its leap month is %3$s", {year, month(date.Month, true), month(error.LeapMonth, true)});
    case ErrorCode::DayBeyondMonth:
      return Say("%1$s %2$s has %3$s days", {year, month(date.Month, date.Leap), std::to_string(error.MonthDays)});
    case ErrorCode::InvalidMonth:
    case ErrorCode::InvalidDay:
      return Say("no such lunar month or day");
    default:
      return Say("outside the calendar's range, -4712-01-01 to 9999-12-31");
  }
}

}  // namespace nongli
