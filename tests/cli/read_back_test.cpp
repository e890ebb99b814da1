// The terminal program's own date texts given back to it, as users copy them from one command
// to another, in every language it writes: the lunar dates of convert and info to convert
// --lunar and next, the dates of festivals, holidays and info to workday, info and convert.
// Then the everyday forms of dates and lunar dates across the commands, and the mistakes told
// with how to write them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "made_locale.h"
#include "run_program.h"
#include "view/language.h"
#include "view/voice.h"

namespace nongli::test {
namespace {

// Today is pinned: a cyclic year alone is read near it.
constexpr const char* Today = "2026-12-15";

Result Nongli(std::vector<std::string> args, const std::string& today = Today, std::string input = "") {
  Invocation run;
  run.Args = std::move(args);
  run.Input = std::move(input);
  run.Env = {{"NONGLI_TODAY", today}};
  return RunProgram(NONGLI_PROGRAM, run);
}

const char* const LanguageTags[] = {"zh-Hans", "zh-Hant", "en"};

Voice VoiceOf(const std::string& tag) { return Voice(*LanguageNamed(tag, "C")); }

// Days over 1901-2100 with leap months (闰四月初一 2001, 闰冬月初一 2033 ...), the last day of a
// year (腊月三十), days from 廿 on, and far years of the month grid.
const char* const Days[] = {
    "0001-03-01", "1000-06-15", "1582-10-15", "1600-01-01", "1901-01-01", "1901-02-19", "1912-02-18",
    "1933-07-23", "1949-10-01", "1966-01-21", "1984-11-23", "1995-10-20", "2001-05-23", "2004-03-21",
    "2006-09-20", "2012-05-21", "2017-08-20", "2020-05-23", "2023-04-19", "2024-02-09", "2025-07-25",
    "2025-08-23", "2026-02-17", "2033-12-22", "2034-01-20", "2057-09-28", "2061-06-20", "2099-12-31",
    "2100-12-31", "4000-05-05", "9999-12-31"};

// Fewer for the commands that take one day at a time: leap months, the last day of a year,
// days from 廿 on, both ends of the grid.
const char* const OneAtATime[] = {"0001-03-01", "1582-10-15", "1901-02-19", "1966-01-21", "1984-11-23",
                                  "2017-08-20", "2024-02-09", "2025-07-25", "2033-12-22", "2099-12-31",
                                  "9999-12-31"};

int YearOf(const std::string& day) { return std::stoi(day.substr(0, 4)); }

// The days in groups whose lunar years lie within a cyclic year's reach of the group's first
// day, with that day as today: their lunar dates read back together.
std::vector<std::vector<std::size_t>> ByCycle(const std::vector<std::string>& days) {
  std::vector<std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (groups.empty() || YearOf(days[i]) > YearOf(days[groups.back().front()]) + 28) groups.emplace_back();
    groups.back().push_back(i);
  }
  return groups;
}

// The value a message puts first, found in a line it wrote: what the message writes before the
// value and after it up to its next value.
std::string FirstValue(const std::string& line, const Voice& voice, const char* id) {
  const std::string pattern = voice.Say(id, {"\x1f", "\x1e", "\x1d"});
  const std::size_t at = pattern.find('\x1f');
  const std::string before = pattern.substr(0, at);
  const std::size_t next = pattern.find_first_of("\x1e\x1d", at + 1);
  const std::string after = pattern.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
  if (!line.starts_with(before)) return "";
  const std::size_t end = after.empty() ? line.find("  ", before.size()) : line.find(after, before.size());
  return line.substr(before.size(), end == std::string::npos ? std::string::npos : end - before.size());
}

// The lunar date and the date of info's first two lines, in the voice it writes.
std::string InfoLunarDate(const std::vector<std::string>& lines, const Voice& voice) {
  return lines.size() < 2 ? "" : FirstValue(lines[1], voice, "Lunar date: %1$s  Star sign: %2$s");
}

std::string InfoDate(const std::vector<std::string>& lines, const Voice& voice) {
  return lines.empty() ? "" : FirstValue(lines[0], voice, "Date: %1$s");
}

// Lunar dates read back near the first day of their group, as arguments and as a stream.
void ExpectLunarDatesGiveBack(const std::vector<std::string>& lunar, const std::vector<std::string>& days,
                              const std::string& language) {
  for (const std::vector<std::size_t>& group : ByCycle(days)) {
    std::vector<std::string> args = {"--lang=" + language, "convert", "--lunar"};
    std::string input, expected, streamed;
    for (const std::size_t i : group) {
      args.push_back(lunar[i]);
      input += lunar[i] + "\n";
      expected += days[i] + "\n";
      streamed += lunar[i] + "\t" + days[i] + "\n";
    }
    const std::string today = days[group.front()];
    const Result r = Nongli(args, today);
    EXPECT_EQ(r.Status, 0) << language << " near " << today << ": " << r.Err;
    EXPECT_EQ(r.Out, expected) << language << " near " << today;
    const Result stream = Nongli({"--lang=" + language, "convert", "--lunar", "-"}, today, input);
    EXPECT_EQ(stream.Status, 0) << language << " near " << today << ": " << stream.Err;
    EXPECT_EQ(stream.Out, streamed) << language << " near " << today;
  }
}

TEST(ReadBack, ConvertsLunarDatesGiveTheirDatesBack) {
  const std::vector<std::string> days(std::begin(Days), std::end(Days));
  for (const std::string language : LanguageTags) {
    std::vector<std::string> args = {"--lang=" + language, "convert"};
    args.insert(args.end(), days.begin(), days.end());
    const Result r = Nongli(args);
    ASSERT_EQ(r.Status, 0) << r.Err;
    const std::vector<std::string> lunar = Lines(r.Out);
    ASSERT_EQ(lunar.size(), days.size());
    // The sample holds leap months, written as this language writes them.
    const std::string leap = VoiceOf(language).names().LunarMonth(4, true).value().substr(0, 3);
    EXPECT_GE(std::ranges::count_if(lunar, [&](const std::string& text) { return text.find(leap) != std::string::npos; }), 8)
        << language;
    ExpectLunarDatesGiveBack(lunar, days, language);
  }
}

// The lunar date info writes, to next (the day itself is the first anniversary from it) and to
// convert --lunar.
TEST(ReadBack, InfosLunarDateGoesToNextAndConvert) {
  const std::vector<std::string> days(std::begin(OneAtATime), std::end(OneAtATime));
  for (const std::string language : LanguageTags) {
    const Voice voice = VoiceOf(language);
    std::vector<std::string> lunar;
    for (const std::string& day : days) {
      const Result info = Nongli({"--lang=" + language, "info", day});
      ASSERT_EQ(info.Status, 0) << info.Err;
      lunar.push_back(InfoLunarDate(Lines(info.Out), voice));
      ASSERT_FALSE(lunar.back().empty()) << language << " " << day << ":\n" << info.Out;
      const Result next = Nongli({"--lang=" + language, "next", lunar.back(), "--from", day, "--count", "1"});
      EXPECT_EQ(next.Status, 0) << language << " " << lunar.back() << ": " << next.Err;
      EXPECT_EQ(next.Out.substr(0, day.size() + 2 + lunar.back().size()), day + "  " + lunar.back())
          << language << " " << lunar.back();
    }
    ExpectLunarDatesGiveBack(lunar, days, language);
  }
}

// Every YYYY-MM-DD (with an optional minus) standing in a text.
std::vector<std::string> IsoDatesIn(const std::string& text) {
  const auto digits = [&](std::size_t at, std::size_t count) {
    if (at + count > text.size()) return false;
    for (std::size_t i = at; i < at + count; ++i)
      if (text[i] < '0' || text[i] > '9') return false;
    return true;
  };
  std::vector<std::string> found;
  for (std::size_t i = 0; i + 10 <= text.size(); ++i) {
    if (digits(i, 4) && text[i + 4] == '-' && digits(i + 5, 2) && text[i + 7] == '-' && digits(i + 8, 2)) {
      const std::size_t start = i > 0 && text[i - 1] == '-' ? i - 1 : i;
      found.push_back(text.substr(start, i + 10 - start));
      i += 9;
    }
  }
  return found;
}

// The dates the lists and info write, to the commands that take dates.
TEST(ReadBack, DatesOfListsAndInfoGoToWorkdayInfoAndConvert) {
  for (const std::string language : LanguageTags) {
    const Voice voice = VoiceOf(language);
    std::vector<std::string> written;
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"festivals", "2026"}, {"holidays", "2026"}, {"next", "8-15"}}) {
      std::vector<std::string> withLanguage = {"--lang=" + language};
      withLanguage.insert(withLanguage.end(), args.begin(), args.end());
      const Result r = Nongli(withLanguage);
      ASSERT_EQ(r.Status, 0) << r.Err;
      for (const std::string& day : IsoDatesIn(r.Out)) written.push_back(day);
    }
    const Result info = Nongli({"--lang=" + language, "info", "2025-07-25"});
    const std::string infoDate = InfoDate(Lines(info.Out), voice);
    ASSERT_EQ(infoDate, "2025-07-25") << info.Out;
    written.push_back(infoDate);
    ASSERT_GT(written.size(), 50u);

    std::vector<std::string> convert = {"--lang=" + language, "convert"};
    convert.insert(convert.end(), written.begin(), written.end());
    const Result converted = Nongli(convert);
    EXPECT_EQ(converted.Status, 0) << converted.Err;
    EXPECT_EQ(Lines(converted.Out).size(), written.size());
    for (const std::string& day : {written.front(), written[written.size() / 2], infoDate}) {
      const Result workday = Nongli({"--lang=" + language, "workday", day});
      EXPECT_EQ(workday.Status, 0) << workday.Err;
      EXPECT_EQ(workday.Out.rfind(day, 0), 0u) << workday.Out;
      const Result again = Nongli({"--lang=" + language, "info", day});
      EXPECT_EQ(InfoDate(Lines(again.Out), voice), day) << again.Out;
    }
  }
}

// The everyday forms of a date give what its Y-M-D gives, in every command that takes a date.
TEST(DateForms, ReadAsTheirYearMonthDay) {
  const struct {
    std::vector<std::string> Typed, AsIso;
  } cases[] = {
      {{"convert", "2026/2/17", "2026年2月17日", "2026年02月17日", "20260217", "2024/02/10"},
       {"convert", "2026-02-17", "2026-02-17", "2026-02-17", "2026-02-17", "2024-02-10"}},
      {{"info", "20260217", "14:30"}, {"info", "2026-02-17", "14:30"}},
      {{"-d", "2026年2月17日"}, {"-d", "2026-02-17"}},
      {{"workday", "2026/10/1", "+1"}, {"workday", "2026-10-01", "+1"}},
      {{"workdays", "2026年1月1日", "20261231"}, {"workdays", "2026-01-01", "2026-12-31"}},
      {{"next", "8-15", "--from", "2025年1月1日", "--count", "2"}, {"next", "8-15", "--from", "2025-01-01", "--count", "2"}},
  };
  for (const auto& c : cases) {
    const Result typed = Nongli(c.Typed), iso = Nongli(c.AsIso);
    EXPECT_EQ(typed.Status, 0) << c.Typed[0] << " " << c.Typed[1] << ": " << typed.Err;
    EXPECT_EQ(typed.Out, iso.Out) << c.Typed[0] << " " << c.Typed[1];
  }
  const Result stream = Nongli({"convert", "-"}, Today, "2026/2/17\n2026年2月17日\n20260217\n");
  EXPECT_EQ(stream.Out, "2026/2/17\t丙午年正月初一\n2026年2月17日\t丙午年正月初一\n20260217\t丙午年正月初一\n");
}

// Lunar dates in every form the commands write, and the spellings people use, in each command
// that takes one.
TEST(LunarForms, ReadByEveryCommandThatTakesOne) {
  const struct {
    const char* Typed;
    const char* Date;  // convert --lunar near 2026-12-15
  } cases[] = {
      {"丙午年正月初一", "2026-02-17"},
      {"2026-正月初一", "2026-02-17"},
      {"乙巳年閏六月初一", "2025-07-25"},
      {"乙巳年闰六月初一", "2025-07-25"},
      {"乙巳年臘月廿九", "2026-02-16"},
      {"乙巳年十二月二十九", "2026-02-16"},
      {"癸卯年腊月卅", "2024-02-09"},
      {"丙午年正月二十", "2026-03-08"},
      {"丙午年一月初一", "2026-02-17"},
      {"甲辰年冬月初一", "2024-12-01"},
      {"甲辰年十一月初一", "2024-12-01"},
      {"Month 1, Day 1, Bingwu 丙午 (Year of the Horse)", "2026-02-17"},
      {"Leap Month 6, Day 1, Yisi 乙巳 (Year of the Snake)", "2025-07-25"},
      {"2025-閏6-1", "2025-07-25"},
      {"庚子年正月初一", "2020-01-25"},  // the 庚子 year nearest 2026
      {"丁卯年正月初一", "2047-01-26"},
  };
  for (const auto& c : cases) {
    const Result r = Nongli({"convert", "--lunar", c.Typed});
    EXPECT_EQ(r.Status, 0) << c.Typed << ": " << r.Err;
    EXPECT_EQ(r.Out, std::string(c.Date) + "\n") << c.Typed;
    // next takes the month and day of the same text: the day itself is its first anniversary.
    const Result next = Nongli({"next", c.Typed, "--from", c.Date, "--count", "1"});
    EXPECT_EQ(next.Status, 0) << c.Typed << ": " << next.Err;
    EXPECT_EQ(next.Out.rfind(c.Date, 0), 0u) << c.Typed << ": " << next.Out;
  }
  // The anniversary of an iCalendar export, from a whole lunar date in Traditional characters.
  const Result ics = Nongli({"ics", "2025", "--anniversary", "生日=乙巳年閏六月初一"});
  EXPECT_EQ(ics.Status, 0) << ics.Err;
  EXPECT_NE(ics.Out.find("DTSTART;VALUE=DATE:20250725"), std::string::npos);
}

// Under a Taiwan locale, whose messages and calendar are Traditional, the leap month as written
// there.
TEST(LunarForms, TraditionalUnderATaiwanLocale) {
  const std::string locales = MakeLocale("zh_TW", "UTF-8");
  ASSERT_FALSE(locales.empty()) << "localedef cannot make zh_TW.UTF-8";
  Invocation run;
  run.Args = {"next", "閏六月初一", "--from", "2025-01-01", "--count", "1"};
  run.Env = {{"LANG", "zh_TW.UTF-8"}, {"LC_ALL", ""}, {"LOCPATH", locales}, {"NONGLI_TODAY", Today}};
  const Result r = RunProgram(NONGLI_PROGRAM, run);
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Out, "2025-07-25  乙巳年閏六月初一\n");
  // Its own refusal names the forms it takes, in its own characters.
  run.Args = {"next", "閏六月卅一"};
  const Result bad = RunProgram(NONGLI_PROGRAM, run);
  EXPECT_EQ(bad.Status, 2);
  EXPECT_EQ(bad.Err.rfind("nongli: '閏六月卅一'：不是農曆月日；請寫作 月-日，閏月前加 L 或 閏", 0), 0u) << bad.Err;
}

TEST(Moon, TakesTheMonthAsTheMonthViewDoes) {
  const Result september = Nongli({"moon", "2026-09"});
  ASSERT_EQ(september.Status, 0) << september.Err;
  ASSERT_EQ(Lines(september.Out).size(), 4u);
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"moon", "9", "2026"}, {"moon", "sep", "2026"}, {"moon", "September", "2026"}, {"moon", "九月", "2026"},
           {"moon", "9月", "2026"}, {"moon", "09", "2026"}, {"moon", "sep"}}) {
    const Result r = Nongli(args);
    EXPECT_EQ(r.Status, 0) << args[1] << ": " << r.Err;
    EXPECT_EQ(r.Out, september.Out) << args[1];
  }
  EXPECT_EQ(Nongli({"moon", "today"}).Out, Nongli({"moon", "2026-12"}).Out);
  EXPECT_EQ(Lines(Nongli({"moon", "2026"}).Out).size(), 50u);
  EXPECT_EQ(Nongli({"moon"}).Out, Nongli({"moon", "2026"}).Out);
}

// Mistakes, told in one line with how to write what was meant.
TEST(Mistakes, ToldWithHowToWriteThem) {
  const struct {
    std::vector<std::string> Args;
    const char* Says;  // the first line on standard error
  } cases[] = {
      {{"convert", "17/02/2026"}, "nongli: '17/02/2026': dates are written year first (Y-M-D): 2026-02-17"},
      {{"workday", "17.02.2026"}, "nongli: '17.02.2026': dates are written year first (Y-M-D): 2026-02-17"},
      {{"info", "02/03/2026"},
       "nongli: '02/03/2026': dates are written year first (Y-M-D): 2026-03-02 if it was day-month-year, 2026-02-03 if "
       "month-day-year"},
      {{"convert", "2026.02.17"},
       "nongli: '2026.02.17': not a date; write Y-M-D (2024-02-10; -1-01-01 is 1 BC), 2024/2/10, 2024年2月10日 or 20240210"},
      {{"--lang=zh-Hans", "convert", "2026年2月"},
       "nongli: '2026年2月'：不是日期；请写作 年-月-日（2024-02-10；-1-01-01 为公元前 1 年）、2024/2/10、2024年2月10日 或 20240210"},
      {{"convert", "20260230"}, "nongli: '20260230': day 30 does not exist; February 2026 has 28 days"},
      {{"convert", "--lunar", "正月初一"},
       "nongli: '正月初一': the year is missing; write it before the month (2025-L6-1, 2025-八月十五) or as the calendar "
       "does (乙巳年八月十五)"},
      {{"convert", "--lunar", "2025-丙午年正月初一"}, "nongli: '2025-丙午年正月初一': the lunar year 2025 is Yisi 乙巳, not Bingwu 丙午"},
      {{"--lang=zh-Hans", "convert", "--lunar", "2025-丙午年正月初一"},
       "nongli: '2025-丙午年正月初一'：农历 2025 年是乙巳年，不是丙午年"},
      {{"convert", "--lunar", "丙午年闰正月初一"}, "nongli: '丙午年闰正月初一': 2026 has no Leap Month 1; it has no leap month"},
      {{"next", "三月三十一"}, "nongli: '三月三十一': not a lunar month and day"},
      {{"moon", "2026", "9"}, "nongli: '2026': not a month; the month comes first: nongli moon 9 2026"},
      {{"moon", "2026", "sep"}, "nongli: '2026': not a month; the month comes first: nongli moon sep 2026"},
      {{"moon", "09-2026"}, "nongli: '09-2026': write YEAR-MONTH or MONTH YEAR: nongli moon 2026-09 or nongli moon 9 2026"},
      {{"09-2026"}, "nongli: '09-2026': write YEAR-MONTH or MONTH YEAR: nongli 2026-09 or nongli 9 2026"},
      {{"--lang=zh-Hant", "moon", "9-2026"}, "nongli: '9-2026'：請寫作 年-月 或 月 年：nongli moon 2026-09 或 nongli moon 9 2026"},
      {{"moon", "2026-09-17"}, "nongli: '2026-09-17' is a date; write its month: nongli moon 2026-09"},
      {{"moon", "2026/9/17"}, "nongli: '2026/9/17' is a date; write its month: nongli moon 2026-09"},
      {{"2026年9月17日"}, "nongli: '2026年9月17日' is a date; show its month with -d 2026年9月17日"},
      {{"moon", "septembr"}, "nongli: 'septembr': no such month; did you mean september?"},
      {{"moon", "xyzzy"}, "nongli: 'xyzzy': not a month or a year"},
      {{"moon", "9", "2026", "1"}, "nongli: too many arguments: '1' is one more than MONTH YEAR"},
      {{"moon", "13", "2026"}, "nongli: '13': not a month; months run from 1 to 12"},
      {{"moon", "10000"}, "nongli: '10000' lies outside the years 1 to 9999"},
  };
  for (const auto& c : cases) {
    const Result r = Nongli(c.Args);
    EXPECT_EQ(r.Status, 2) << c.Says;
    EXPECT_EQ(Lines(r.Err).at(0).rfind(c.Says, 0), 0u) << Lines(r.Err).at(0);
  }
}

}  // namespace
}  // namespace nongli::test
