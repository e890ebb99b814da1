// The questions people ask a lunar calendar, asked of the terminal program: lunar dates back to
// civil dates, lunar anniversaries, the four pillars, a year's festivals, and an iCalendar
// export read back with libical.
#include <libical/ical.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "run_program.h"

namespace nongli::test {
namespace {

Result Nongli(std::vector<std::string> args, std::string input = "") {
  Invocation run;
  run.Args = std::move(args);
  run.Input = std::move(input);
  run.Env = {{"NONGLI_TODAY", "2026-12-15"}};
  return RunProgram(NONGLI_PROGRAM, run);
}

TEST(LunarToCivil, NamedCases) {
  const struct {
    const char* Lunar;
    const char* Civil;
  } cases[] = {
      {"2025-8-15", "2025-10-06"},       {"2025-八月十五", "2025-10-06"},  {"2023-L2-1", "2023-03-22"},
      {"2023-闰2-1", "2023-03-22"},      {"2023-闰二月初一", "2023-03-22"}, {"2033-L11-1", "2033-12-22"},
      {"2024-12-29", "2025-01-28"},      {"2024-腊月廿九", "2025-01-28"},  {"2023-腊月三十", "2024-02-09"},
      {"2025-闰六月初一", "2025-07-25"}, {"2024-1-1", "2024-02-10"},       {"-1182-1-1", "-1182-03-02"},
  };
  std::vector<std::string> args = {"convert", "--lunar"};
  std::string input;
  for (const auto& c : cases) {
    args.push_back(c.Lunar);
    input += std::string(c.Lunar) + "\n";
  }
  const Result r = Nongli(args);
  ASSERT_EQ(r.Status, 0) << r.Err;
  const std::vector<std::string> lines = Lines(r.Out);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].Civil) << cases[i].Lunar;

  // The same as a stream.
  const Result stream = Nongli({"convert", "--lunar", "-"}, input);
  ASSERT_EQ(stream.Status, 0) << stream.Err;
  const std::vector<std::string> streamed = Lines(stream.Out);
  ASSERT_EQ(streamed.size(), std::size(cases));
  for (std::size_t i = 0; i < streamed.size(); ++i) {
    EXPECT_EQ(streamed[i], std::string(cases[i].Lunar) + "\t" + cases[i].Civil);
  }
}

TEST(LunarToCivil, DaysThatDoNotExistAreRefusedKindly) {
  const struct {
    const char* Lunar;
    const char* Says;
  } cases[] = {
      {"2024-12-30", "'2024-12-30': 2024 Month 12 has 29 days"},
      {"2024-腊月三十", "'2024-腊月三十': 2024 Month 12 has 29 days"},
      {"2024-L6-1", "'2024-L6-1': 2024 has no Leap Month 6; it has no leap month"},
      {"2025-L4-1", "'2025-L4-1': 2025 has no Leap Month 4; its leap month is Leap Month 6"},
      {"2024-13-1", "lunar month 13 does not exist"},
      {"2024-1-31", "lunar day 31 does not exist"},
      {"0-1-1", "there is no year 0"},
      {"10000-1-1", "10000 lies outside the lunar years -4713 to 9999"},
      {"2024-八月卅一", "not a lunar date"},
      {"2024/8/15", "not a lunar date"},
  };
  for (const auto& c : cases) {
    const Result r = Nongli({"convert", "--lunar", c.Lunar});
    EXPECT_EQ(r.Status, 2) << c.Lunar;
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(Lines(r.Err).size(), 1u) << r.Err;
    EXPECT_NE(r.Err.find(c.Says), std::string::npos) << r.Err;
  }
  // A stream reports bad lines by number and keeps the good ones around them.
  const Result stream = Nongli({"convert", "--lunar", "-"}, "2025-8-15\n2024-L6-1\nnonsense\n2023-腊月三十\n");
  EXPECT_EQ(stream.Status, 1);
  EXPECT_EQ(stream.Out, "2025-8-15\t2025-10-06\n2023-腊月三十\t2024-02-09\n");
  EXPECT_NE(stream.Err.find("line 2: '2024-L6-1': 2024 has no Leap Month 6"), std::string::npos) << stream.Err;
  // In Chinese, with the months named as the calendar names them.
  const Result chinese = Nongli({"--lang=zh-Hans", "convert", "--lunar", "2025-L4-1"});
  EXPECT_EQ(chinese.Err, "nongli: '2025-L4-1'：2025年没有闰四月；该年的闰月是闰六月\n");
  const Result traditional = Nongli({"--lang=zh-Hant", "convert", "--lunar", "2024-12-30"});
  EXPECT_EQ(traditional.Err, "nongli: '2024-12-30'：2024年臘月只有 29 天\n");
  EXPECT_NE(stream.Err.find("line 3: 'nonsense'"), std::string::npos) << stream.Err;
}

// next --json marks each kind of move with its own flag: none, the day (三十 of a month of 29
// days), the month (a leap month's day in a year without that leap month), and both at once.
TEST(Anniversaries, JsonMarksEachKindOfMove) {
  const struct {
    const char* Asked;
    const char* From;
    const char* Date;
    const char* Text;
    bool DayMoved, MonthMoved;
  } cases[] = {
      {"8-15", "2025-01-01", "2025-10-06", "乙巳年八月十五", false, false},
      {"12-30", "2024-06-01", "2025-01-28", "甲辰年腊月廿九", true, false},
      {"L4-30", "2001-01-01", "2001-06-20", "辛巳年闰四月廿九", true, false},
      {"L4-30", "2002-01-01", "2002-06-10", "壬午年四月三十", false, true},
      {"L4-10", "2021-01-01", "2021-05-21", "辛丑年四月初十", false, true},
      {"L4-30", "2000-01-01", "2000-06-01", "庚辰年四月廿九", true, true},
  };
  for (const auto& c : cases) {
    const Result r = Nongli({"next", c.Asked, "--from", c.From, "--count", "1", "--json"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const nlohmann::json day = nlohmann::json::parse(r.Out).at(0);
    EXPECT_EQ(day["date"], c.Date) << c.Asked << " " << c.From;
    EXPECT_EQ(day["lunar"]["text"], c.Text) << c.Asked << " " << c.From;
    EXPECT_EQ(day["dayMoved"], c.DayMoved) << c.Asked << " " << c.From;
    EXPECT_EQ(day["monthMoved"], c.MonthMoved) << c.Asked << " " << c.From;
  }
}

// next in Traditional characters, and in the encodings of both scripts, byte for byte.
TEST(Anniversaries, NextInTraditionalAndOtherEncodings) {
  const std::vector<std::string> args = {"next", "12-30", "--from", "2024-01-01", "--count", "2"};
  const auto with = [&](std::vector<std::string> options) {
    options.insert(options.end(), args.begin(), args.end());
    const Result r = Nongli(options);
    EXPECT_EQ(r.Status, 0) << r.Err;
    return r.Out;
  };
  const std::string traditional = with({"--lang=zh-Hant"});
  EXPECT_EQ(traditional,
            "2024-02-09  癸卯年臘月三十\n"
            "2025-01-28  甲辰年臘月廿九  （該月只有29天，三十按廿九算）\n");
  // 臘月三十 in Big5 and 腊月三十 in GB2312, as iconv writes them.
  EXPECT_NE(with({"--lang=zh-Hant", "--encoding=big5"}).find("\xC3\xBE\xA4\xEB\xA4\x54\xA4\x51"), std::string::npos)
      << "臘月三十 in Big5";
  const std::string gb2312 = with({"--lang=zh-Hans", "--encoding=gb2312"});
  EXPECT_NE(gb2312.find("\xC0\xB0\xD4\xC2\xC8\xFD\xCA\xAE"), std::string::npos) << "腊月三十 in GB2312";
  EXPECT_EQ(gb2312.find("\xE8"), std::string::npos) << "no UTF-8 left";
}

TEST(Anniversaries, NextDaysWithTheMovedDayRules) {
  // 三十 of a twelfth month that has 29 days in 2025 (甲辰) and 2026 (乙巳).
  const Result thirtieth = Nongli({"next", "12-30", "--from", "2024-01-01", "--count", "3"});
  ASSERT_EQ(thirtieth.Status, 0) << thirtieth.Err;
  const std::vector<std::string> days = Lines(thirtieth.Out);
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0], "2024-02-09  癸卯年腊月三十");
  // The note is part of the answer: in the calendar's language, Chinese also under an English
  // locale.
  EXPECT_EQ(days[1], "2025-01-28  甲辰年腊月廿九  （该月只有29天，三十按廿九算）") << days[1];
  EXPECT_EQ(days[2], "2026-02-16  乙巳年腊月廿九  （该月只有29天，三十按廿九算）") << days[2];

  // A day of the leap fourth month of 2020, in the ordinary fourth month of the years without it.
  const Result leap = Nongli({"next", "闰四月初十", "--from", "2020-01-01", "--count", "2"});
  ASSERT_EQ(leap.Status, 0) << leap.Err;
  const std::vector<std::string> leapDays = Lines(leap.Out);
  ASSERT_EQ(leapDays.size(), 2u);
  EXPECT_EQ(leapDays[0], "2020-06-01  庚子年闰四月初十");
  EXPECT_EQ(leapDays[1], "2021-05-21  辛丑年四月初十  （2021年没有闰四月，按四月算）") << leapDays[1];
  // In the language asked for, the names in its script.
  const Result first = Nongli({"--lang=zh-Hans", "next", "L1-1", "--from", "2027-01-01", "--count", "1"});
  EXPECT_EQ(first.Out, "2027-02-06  丁未年正月初一  （2027年没有闰正月，按正月算）\n");
  EXPECT_EQ(Nongli({"--lang=en", "next", "L1-1", "--from", "2027-01-01", "--count", "1"}).Out,
            "2027-02-06  Month 1, Day 1, Dingwei 丁未 (Year of the Goat)  (Leap Month 1 kept in Month 1: 2027 has no leap "
            "month 1)\n");
  // Each month where its name belongs: the leap month the year lacks, then the month kept.
  EXPECT_EQ(Nongli({"--lang=zh-Hant", "next", "L4-10", "--from", "2021-01-01", "--count", "1"}).Out,
            "2021-05-21  辛丑年四月初十  （2021年沒有閏四月，按四月算）\n");
  EXPECT_EQ(Nongli({"--lang=zh-Hant", "next", "12-30", "--from", "2025-01-01", "--count", "1"}).Out,
            "2025-01-28  甲辰年臘月廿九  （該月只有29天，三十按廿九算）\n");

  // The default: five days from today.
  const Result mother = Nongli({"next", "三月初八"});
  ASSERT_EQ(mother.Status, 0);
  EXPECT_EQ(Lines(mother.Out).size(), 5u);
  EXPECT_EQ(Lines(mother.Out)[0], "2027-04-14  丁未年三月初八");

  const nlohmann::json json = nlohmann::json::parse(Nongli({"next", "8-15", "--json", "--count", "1"}).Out);
  EXPECT_EQ(json[0]["date"], "2027-09-15");
  EXPECT_EQ(json[0]["lunar"]["text"], "丁未年八月十五");
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"next", "13-1"}, {"next", "8-15", "--count", "many"}, {"next", "8-15", "--from", "2024-02-30"}, {"next"}}) {
    EXPECT_EQ(Nongli(bad).Status, 2) << bad[1];
  }
}

TEST(Pillars, YearAndMonthChangeAtTheMinuteOfLiChun) {
  const struct {
    std::vector<std::string> Args;
    const char* Year;
    const char* Month;
    const char* Day;
    const char* Hour;  // "" without a time
  } cases[] = {
      {{"2024-02-04", "16:26"}, "癸卯", "乙丑", "戊戌", "庚申"},
      {{"2024-02-04", "16:28"}, "甲辰", "丙寅", "戊戌", "庚申"},
      // 立春 at 16:26:56 as the engine rounds it: the year and month change at that second.
      {{"2024-02-04", "16:26:55"}, "癸卯", "乙丑", "戊戌", "庚申"},
      {{"2024-02-04", "16:26:56"}, "甲辰", "丙寅", "戊戌", "庚申"},
      {{"2000-01-01"}, "己卯", "丙子", "戊午", ""},
      {{"1949-10-01"}, "己丑", "癸酉", "甲子", ""},
      {{"1990-05-17", "14:30"}, "庚午", "辛巳", "壬午", "丁未"},
      // 23:00 begins the next day's 子时, and with it the next day.
      {{"2024-02-10", "23:30"}, "甲辰", "丙寅", "乙巳", "丙子"},
      {{"2024-02-10", "23:30", "--midnight"}, "甲辰", "丙寅", "甲辰", "丙子"},
      {{"2024-02-10", "00:30"}, "甲辰", "丙寅", "甲辰", "甲子"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"info", "--json"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const Result r = Nongli(args);
    ASSERT_EQ(r.Status, 0) << r.Err;
    const nlohmann::json ganzhi = nlohmann::json::parse(r.Out)["ganzhi"];
    EXPECT_EQ(ganzhi["year"], c.Year) << c.Args[0];
    EXPECT_EQ(ganzhi["month"], c.Month) << c.Args[0];
    EXPECT_EQ(ganzhi["day"], c.Day) << c.Args[0];
    EXPECT_EQ(ganzhi.contains("hour"), *c.Hour != '\0');
    if (*c.Hour != '\0') {
      EXPECT_EQ(ganzhi["hour"], c.Hour) << c.Args[0];
    }
  }
  const Result text = Nongli({"info", "2024-02-04", "16:28"});
  EXPECT_NE(text.Out.find("八字：甲辰年 丙寅月 戊戌日 庚申时（年以立春为界，农历年与生肖以正月初一为界）"), std::string::npos)
      << text.Out;
  EXPECT_NE(text.Out.find("癸卯年腊月廿五  水瓶座  癸卯兔"), std::string::npos) << text.Out;
  for (const char* bad : {"24:00", "16:60", "4pm", "16-30"}) EXPECT_EQ(Nongli({"info", "2024-02-04", bad}).Status, 2) << bad;
}

// A time is H:MM or HH:MM in ASCII digits, with :SS or not, and nothing else; info --json gives
// back the time it used as timeOfDay, to the second when it was given one, and none when it was
// given none.
TEST(Pillars, TimesAreHoursAndTwoDigitMinutes) {
  const struct {
    const char* Typed;
    const char* Used;
  } good[] = {{"1:30", "01:30"},       {"01:30", "01:30"},       {"0:00", "00:00"},          {"23:59", "23:59"},
              {"9:05", "09:05"},       {"1:30:00", "01:30:00"}, {"23:59:59", "23:59:59"}, {"9:05:07", "09:05:07"}};
  for (const auto& c : good) {
    const Result r = Nongli({"info", "--json", "2024-02-10", c.Typed});
    ASSERT_EQ(r.Status, 0) << c.Typed << r.Err;
    EXPECT_EQ(nlohmann::json::parse(r.Out)["timeOfDay"], c.Used) << c.Typed;
  }
  EXPECT_FALSE(nlohmann::json::parse(Nongli({"info", "--json", "2024-02-10"}).Out).contains("timeOfDay"));
  for (const char* bad : {"01:5", "1:5", "1: 5", " 1:05", "\t1:30", "1:30 ", "+1:00", "1:+5", "-1:00", "001:30",
                          "1:300", "1:30:0", "1:30:", "1:30:000", "1:30:60", "1:30:+5", "1:30 00", "1:30::0",
                          "1.30", "１:30", "1:３0", "24:00", "12:60", ":30", "1:"}) {
    const Result r = Nongli({"info", "2024-02-10", bad});
    EXPECT_EQ(r.Status, 2) << bad;
    EXPECT_EQ(r.Out, "") << bad;
    EXPECT_EQ(Lines(r.Err).size(), 1u) << r.Err;
  }
}

TEST(Festivals, AYearInDateOrderMatchingTheMonthViews) {
  const Result r = Nongli({"festivals", "2025", "--json"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  const nlohmann::json events = nlohmann::json::parse(r.Out);
  std::string previous;
  std::map<std::string, std::string> named;  // date -> names, as "name;name"
  std::map<std::string, std::multiset<std::string>> ids;  // date -> identifiers
  int terms = 0;
  for (const auto& event : events) {
    const std::string date = event["date"];
    EXPECT_LE(previous, date);
    previous = date;
    named[date] += std::string(event["name"]) + ";";
    ids[date].insert(event["id"]);
    if (event["kind"] == "solarTerm") {
      ++terms;
      EXPECT_EQ(std::string(event["time"]).rfind(date + "T", 0), 0u);
    }
  }
  EXPECT_EQ(terms, 24);
  EXPECT_EQ(named["2025-01-28"], "除夕;");  // a twelfth month of 29 days
  EXPECT_EQ(named["2025-01-29"], "春节;");
  EXPECT_EQ(named["2025-10-01"], "国庆节;国际老年人日;");  // every festival of the day
  EXPECT_EQ(named["2025-10-06"], "中秋节;世界人居日;");      // the first Monday of October
  EXPECT_EQ(named["2025-12-21"], "冬至;一九;");  // the almanac's days after the festivals and terms
  EXPECT_EQ(named["2025-03-01"], "龙抬头;");
  EXPECT_EQ(named["2025-07-20"], "初伏;");

  // Every festival and term that a month view of the year shows is in the list on its day, by
  // its full name and identifier (the cell's text may be a short form).
  for (int month = 1; month <= 12; ++month) {
    const nlohmann::json view = nlohmann::json::parse(Nongli({"--json", std::to_string(month), "2025"}).Out);
    for (const auto& day : view["days"]) {
      const uint32_t color = day["textColor"];
      if (color != 33023 && color != 16711935 && !(color == 16733011 && std::string(day["text"]).size() == 6)) continue;
      char date[48];
      std::snprintf(date, sizeof date, "2025-%02d-%02d", month, int(day["day"]));
      EXPECT_NE(named[date].find(std::string(day["name"]) + ";"), std::string::npos) << date << " " << day["name"];
      EXPECT_EQ(ids[date].count(std::string(day["id"])), 1u) << date << " " << day["id"];
    }
  }
  // As text, the kinds line up after the year's longest name, two columns after it.
  const Result text = Nongli({"festivals", "2025"});
  EXPECT_NE(text.Out.find("\n2025-01-05  星期日  小寒" + std::string(22, ' ') + "节气 10:32:32\n"), std::string::npos)
      << text.Out.substr(0, 300);
  EXPECT_NE(text.Out.find("\n2025-08-01  星期五  中国人民解放军建军纪念日  公历节日\n"), std::string::npos);
}

// Events of an exported calendar: UID -> (date, summary).
std::map<std::string, std::pair<std::string, std::string>> ReadEvents(const std::string& ics) {
  std::map<std::string, std::pair<std::string, std::string>> events;
  icalcomponent* calendar = icalparser_parse_string(ics.c_str());
  EXPECT_NE(calendar, nullptr);
  if (calendar == nullptr) return events;
  for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event != nullptr;
       event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    const icaltimetype start = icalcomponent_get_dtstart(event);
    char date[48];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", start.year, start.month, start.day);
    events[icalcomponent_get_uid(event)] = {date, icalcomponent_get_summary(event)};
  }
  icalcomponent_free(calendar);
  return events;
}

// The kinds of the festival list that are the almanac's days, which ics writes with --almanac.
bool IsAlmanacKind(const std::string& kind) {
  return kind == "nine" || kind == "dog" || kind == "plumRain" || kind == "traditional";
}

TEST(ICalendar, FestivalsAndTermsOfAYearReadBack) {
  const Result r = Nongli({"--lang=zh-Hans", "ics", "2025"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  const auto events = ReadEvents(r.Out);
  const auto almanac = ReadEvents(Nongli({"ics", "2025", "--almanac"}).Out);
  const nlohmann::json festivals = nlohmann::json::parse(Nongli({"festivals", "2025", "--json"}).Out);
  std::multiset<std::pair<std::string, std::string>> exported, listed, exportedAlmanac, listedAlmanac;
  for (const auto& [uid, event] : events) exported.insert(event);
  for (const auto& [uid, event] : almanac) exportedAlmanac.insert(event);
  for (const auto& event : festivals) {
    (IsAlmanacKind(event["kind"]) ? listedAlmanac : listed)
        .insert({event["date"].get<std::string>(), event["name"].get<std::string>()});
  }
  EXPECT_EQ(events.size(), listed.size());
  EXPECT_EQ(exported, listed);
  EXPECT_EQ(exportedAlmanac, listedAlmanac);
  EXPECT_EQ(ReadEvents(Nongli({"ics", "2025", "--moon"}).Out).size(),
            nlohmann::json::parse(Nongli({"moon", "2025", "--json"}).Out).size());
  // A solar term is an all-day event on its date in China, its moment in the description; no
  // time zone is needed.
  EXPECT_EQ(r.Out.find("VTIMEZONE"), std::string::npos);
  EXPECT_NE(r.Out.find("SUMMARY:立春\r\nDESCRIPTION:立春：2025-02-03 22:10:22（北京时间）\r\nDTSTART;VALUE=DATE:20250203\r\n"),
            std::string::npos);
  EXPECT_NE(r.Out.find("DTSTART;VALUE=DATE:20250129\r\n"), std::string::npos);
}

// Every client, in every zone, puts a term on the day the grid does: as an all-day event on its
// UTC+8 date, or with --timed-terms as the instant in UTC. The terms of 1987-1989, when China
// kept summer time, and a client in New York, west of China.
TEST(ICalendar, TermsOnTheirDayInChinaForEveryClient) {
  Invocation run;
  run.Env = {{"TZ", "America/New_York"}};
  for (const char* timed : {"", "--timed-terms"}) {
    run.Args = {"ics", "1987..1989", "--terms"};
    if (*timed) run.Args.push_back(timed);
    const Result r = RunProgram(NONGLI_PROGRAM, run);
    ASSERT_EQ(r.Status, 0) << r.Err;
    icalcomponent* calendar = icalparser_parse_string(r.Out.c_str());
    ASSERT_NE(calendar, nullptr);
    std::map<std::string, icaltimetype> byName;  // name and Beijing date -> start
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      const std::string uid = icalcomponent_get_uid(event);  // term-YYYYMMDD-N
      byName[std::string(icalcomponent_get_summary(event)) + uid.substr(5, 8)] = icalcomponent_get_dtstart(event);
    }
    icalcomponent_free(calendar);
    std::set<std::string> checked;
    // A year's table runs from the December before: four tables hold the terms of three years.
    for (const char* year : {"1987", "1988", "1989", "1990"}) {
      const nlohmann::json terms = nlohmann::json::parse(Nongli({"terms", year, "--json"}).Out);
      for (const auto& term : terms["terms"]) {
        const std::string time = term["time"];  // 1987-09-23T21:45:10+08:00
        if (time < "1987" || time >= "1990" || !checked.insert(time).second) continue;
        const std::string day = time.substr(0, 4) + time.substr(5, 2) + time.substr(8, 2);
        const auto found = byName.find(std::string(term["name"]) + day);
        ASSERT_NE(found, byName.end()) << term["name"] << " " << time;
        const icaltimetype start = found->second;
        if (*timed) {
          // The UTC instant, eight hours before the UTC+8 time.
          char utc[32];
          std::snprintf(utc, sizeof utc, "%04d%02d%02dT%02d%02d%02d", start.year, start.month, start.day, start.hour,
                        start.minute, start.second);
          EXPECT_TRUE(icaltime_is_utc(start)) << time;
          const time_t instant = icaltime_as_timet_with_zone(start, icaltimezone_get_utc_timezone());
          std::tm beijing{};
          const time_t shifted = instant + 8 * 3600;
          gmtime_r(&shifted, &beijing);
          char text[32];
          std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+08:00", &beijing);
          EXPECT_EQ(text, time) << utc;
        } else {
          EXPECT_TRUE(start.is_date) << time;
          char date[16];
          std::snprintf(date, sizeof date, "%04d%02d%02d", start.year, start.month, start.day);
          EXPECT_EQ(date, day) << term["name"];
        }
      }
    }
    EXPECT_EQ(checked.size(), 72u) << timed;
  }
  // 秋分 1987 in the description, at the time terms gives.
  const std::string autumn = Nongli({"--lang=zh-Hans", "ics", "1987", "--terms"}).Out;
  EXPECT_NE(autumn.find("DESCRIPTION:秋分：1987-09-23 21:45:10（北京时间）"), std::string::npos);
}

// The README's example: the anniversary comes on top of the festivals and terms. Kinds named
// replace them.
TEST(ICalendar, AnAnniversaryAddsToTheDefaultKinds) {
  const auto events = ReadEvents(Nongli({"ics", "2026", "--anniversary", "妈妈生日=三月初八"}).Out);
  std::multiset<std::pair<std::string, std::string>> dated;
  for (const auto& [uid, event] : events) dated.insert(event);
  EXPECT_EQ(dated.count({"2026-04-24", "妈妈生日"}), 1u);
  EXPECT_EQ(dated.count({"2026-02-17", "春节"}), 1u);
  EXPECT_EQ(dated.count({"2026-02-04", "立春"}), 1u);
  std::size_t listed = 0;
  for (const auto& event : nlohmann::json::parse(Nongli({"festivals", "2026", "--json"}).Out)) {
    if (!IsAlmanacKind(event["kind"])) ++listed;
  }
  EXPECT_EQ(events.size(), listed + 1);
  const auto festivalsOnly = ReadEvents(Nongli({"ics", "2026", "--festivals", "--anniversary", "妈妈生日=三月初八"}).Out);
  for (const auto& [uid, event] : festivalsOnly) EXPECT_FALSE(uid.starts_with("term-")) << uid;
  EXPECT_EQ(ReadEvents(Nongli({"ics", "2026", "--lunar-days"}).Out).size(), 365u);
}

// Calendar text holds no control characters and only UTF-8 (RFC 5545, 3.3.11): a name that
// breaks that is refused with what is wrong. The same anniversary twice is one event.
TEST(ICalendar, AnniversaryNamesMakeValidCalendarText) {
  const struct {
    const char* Anniversary;
    const char* Says;
  } refused[] = {
      {"a\x01" "b\x1b[31mc\x7f=8-15", "a control character (U+0001) has no place in calendar text"},
      {"a\rb=8-15", "a control character (U+000D)"},
      {"a\xc2\x85" "b=8-15", "a control character (U+0085)"},
      {"a\x7f" "b=8-15", "a control character (U+007F)"},
      {"a\xff" "b=8-15", "not valid UTF-8 text"},
      {"a\xe7\x94=8-15", "not valid UTF-8 text"},
  };
  for (const auto& c : refused) {
    const Result r = Nongli({"ics", "2024", "--anniversary", c.Anniversary});
    EXPECT_EQ(r.Status, 2) << c.Says;
    EXPECT_EQ(r.Out, "");
    EXPECT_NE(r.Err.find(c.Says), std::string::npos) << r.Err;
  }
  EXPECT_EQ(Nongli({"ics", "2024", "--anniversary", "tab\there=8-15"}).Status, 0);
  const Result twice = Nongli({"ics", "2024", "--anniversary", "a=8-15", "--anniversary", "a=8-15", "--anniversary", "b=8-15"});
  ASSERT_EQ(twice.Status, 0) << twice.Err;
  EXPECT_EQ(twice.Err, "nongli: --anniversary 'a=8-15' is given more than once; written once\n");
  std::set<std::string> uids;
  int anniversaries = 0;
  for (const auto& [uid, event] : ReadEvents(twice.Out)) {
    if (!uid.starts_with("anniversary-")) continue;
    ++anniversaries;
    uids.insert(uid);
  }
  EXPECT_EQ(anniversaries, 2);
  EXPECT_NE(twice.Out.find("\r\nUID:anniversary-"), std::string::npos);
  EXPECT_EQ(static_cast<std::size_t>(std::count(twice.Out.begin(), twice.Out.end(), '\n')),
            static_cast<std::size_t>(std::count(twice.Out.begin(), twice.Out.end(), '\r')));
}

TEST(ICalendar, AnniversariesAndLunarDays) {
  const Result r = Nongli({"ics", "2024..2026", "--anniversary", "年夜饭=12-30", "--lunar-days"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  const auto events = ReadEvents(r.Out);
  std::vector<std::string> dinners;
  int lunarDays = 0;
  for (const auto& [uid, event] : events) {
    if (event.second == "年夜饭") dinners.push_back(event.first);
    if (uid.rfind("lunar-", 0) == 0) ++lunarDays;
  }
  EXPECT_EQ(dinners, (std::vector<std::string>{"2024-02-09", "2025-01-28", "2026-02-16"}));
  EXPECT_EQ(lunarDays, 366 + 365 + 365);
  EXPECT_EQ(events.count("lunar-20240210@nongli.calendar"), 1u);
  EXPECT_EQ(events.at("lunar-20240210@nongli.calendar").second, "正月初一");
  EXPECT_EQ(Nongli({"ics", "2024", "--anniversary", "nameless"}).Status, 2);
  EXPECT_EQ(Nongli({"ics", "2026..2024"}).Status, 2);
}

// The descriptions and texts of the iCalendar events of a calendar, by UID.
std::map<std::string, std::pair<std::string, std::string>> SummariesAndDescriptions(const std::string& ics) {
  std::map<std::string, std::pair<std::string, std::string>> events;
  icalcomponent* calendar = icalparser_parse_string(ics.c_str());
  if (calendar == nullptr) return events;
  for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event != nullptr;
       event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    const char* description = icalcomponent_get_description(event);
    events[icalcomponent_get_uid(event)] = {icalcomponent_get_summary(event), description ? description : ""};
  }
  icalcomponent_free(calendar);
  return events;
}

// A moved anniversary's description says which move it took: to the ordinary month, to the
// 29th, or both. 2001 has a leap fourth month of 29 days; 2002 none, and a fourth month of 30
// days; 2000 neither a leap fourth month nor a 30th in its fourth month.
TEST(ICalendar, MovedAnniversariesSayWhyInTheirDescription) {
  const Result r = Nongli({"--lang=zh-Hans", "ics", "2000..2003", "--anniversary", "生日=L4-30", "--anniversary", "年夜饭=12-30"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  std::map<std::string, std::string> described;  // date -> description
  const auto texts = SummariesAndDescriptions(r.Out);
  for (const auto& [uid, event] : ReadEvents(r.Out)) {
    if (uid.starts_with("anniversary-")) described[event.first] = texts.at(uid).second;
  }
  EXPECT_EQ(described["2000-06-01"], "L4-30：庚辰年四月廿九；2000年没有闰四月，按四月算；该月只有29天，三十按廿九算");
  EXPECT_EQ(described["2001-06-20"], "L4-30：辛巳年闰四月廿九；该月只有29天，三十按廿九算");
  EXPECT_EQ(described["2002-06-10"], "L4-30：壬午年四月三十；2002年没有闰四月，按四月算");
  // 三十 of a twelfth month: kept in 辛巳 (of 30 days), moved in 壬午 (of 29).
  EXPECT_EQ(described["2002-02-11"], "12-30：辛巳年腊月三十");
  EXPECT_EQ(described["2003-01-31"], "12-30：壬午年腊月廿九；该月只有29天，三十按廿九算");
  // In English, the same notes in English.
  const Result english = Nongli({"--lang=en", "ics", "2000", "--anniversary", "birthday=L4-30"});
  const auto englishTexts = SummariesAndDescriptions(english.Out);
  std::string englishNote;
  for (const auto& [uid, event] : englishTexts) {
    if (uid.starts_with("anniversary-")) englishNote = event.second;
  }
  EXPECT_EQ(englishNote, "L4-30: Month 4, Day 29, Gengchen 庚辰 (Year of the Dragon); Leap Month 4 kept in Month 4: 2000 has "
                         "no leap month 4; Day 30 kept on Day 29: the month has 29 days");
}

// Traditional output of ics: the lunar days' summaries and descriptions, the festivals and the
// anniversaries all in Traditional characters, none left Simplified.
TEST(ICalendar, TraditionalSummariesAndDescriptions) {
  const Result r = Nongli({"--lang=zh-Hant", "ics", "2024", "--lunar-days", "--festivals", "--anniversary", "生日=12-1"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  const auto events = SummariesAndDescriptions(r.Out);
  EXPECT_EQ(events.at("lunar-20240111@nongli.calendar"), std::make_pair(std::string("臘月初一"), std::string("癸卯年臘月初一")));
  EXPECT_EQ(events.at("lunar-20241231@nongli.calendar"), std::make_pair(std::string("臘月初一"), std::string("甲辰年臘月初一")));
  std::multiset<std::pair<std::string, std::string>> dated;
  for (const auto& [uid, event] : ReadEvents(r.Out)) dated.insert(event);
  EXPECT_EQ(dated.count({"2024-02-10", "春節"}), 1u);
  EXPECT_EQ(dated.count({"2024-02-09", "除夕"}), 1u);
  int anniversaries = 0;
  for (const auto& [uid, event] : events) {
    if (uid.rfind("anniversary-", 0) != 0) continue;
    ++anniversaries;
    EXPECT_NE(event.second.find("年臘月初一"), std::string::npos) << event.second;
  }
  EXPECT_EQ(anniversaries, 2);
  for (const char* simplified : {"腊", "节", "闰"}) EXPECT_EQ(r.Out.find(simplified), std::string::npos) << simplified;
}

// Every anniversary is held while the calendar is written, so their number has a limit, which
// the message names; up to it they are all exported.
TEST(ICalendar, AnniversariesUpToTheirLimit) {
  std::vector<std::string> args = {"ics", "2025"};
  for (int i = 0; i < 10000; ++i) args.insert(args.end(), {"--anniversary", "p" + std::to_string(i) + "=8-15"});
  const Result most = Nongli(args);
  ASSERT_EQ(most.Status, 0) << most.Err;
  int anniversaries = 0;
  for (const auto& [uid, event] : ReadEvents(most.Out)) anniversaries += uid.starts_with("anniversary-");
  EXPECT_EQ(anniversaries, 10000);
  args.insert(args.end(), {"--anniversary", "one more=8-15"});
  const Result more = Nongli(args);
  EXPECT_EQ(more.Status, 2);
  EXPECT_EQ(more.Out, "");
  EXPECT_EQ(Lines(more.Err).at(0), "nongli: at most 10000 --anniversary options at once");
}

// Importing a newer export of the same events updates them: the UIDs stay the same.
TEST(ICalendar, ExportingAgainGivesTheSameUids) {
  const std::vector<std::string> args = {"ics", "2025..2026", "--festivals", "--terms", "--anniversary", "生日=8-15"};
  const auto first = ReadEvents(Nongli(args).Out);
  const auto second = ReadEvents(Nongli(args).Out);
  ASSERT_GT(first.size(), 100u);
  EXPECT_EQ(first, second);
  // A narrower export names each of its events as the wider one does.
  for (const auto& [uid, event] : ReadEvents(Nongli({"ics", "2026"}).Out)) EXPECT_EQ(first.count(uid), 1u) << uid;
}

// The almanac of a day in info, as text and as JSON: its moon phase, period, pentad and
// traditional day, by identifiers and in the language asked for.
TEST(Almanac, InfoTellsTheDaysAlmanac) {
  const struct {
    const char* Date;
    const char* Phase;
    int MoonDay;
    nlohmann::json Nine, Dog, Plum, Phenology, Traditional;
  } cases[] = {
      {"2024-07-25", "fullMoon", 5, nullptr, {{"id", "middleFu"}, {"name", "中伏"}, {"day", 1}}, nullptr,
       {{"id", "majorHeat1"}, {"name", "腐草为萤"}}, nlohmann::json::array()},
      {"2024-03-11", "newMoon", 2, {{"id", "ninthNine"}, {"name", "九九"}, {"day", 9}}, nullptr, nullptr,
       {{"id", "awakeningOfInsects2"}, {"name", "仓庚鸣"}},
       nlohmann::json::array({{{"id", "longtaitou"}, {"name", "龙抬头"}}})},
      {"2025-01-29", "newMoon", 1, {{"id", "fifthNine"}, {"name", "五九"}, {"day", 4}}, nullptr, nullptr,
       {{"id", "majorCold2"}, {"name", "征鸟厉疾"}}, nlohmann::json::array()},
      {"2024-06-20", "firstQuarter", 7, nullptr, nullptr, {{"id", "plumRainSeason"}, {"name", "梅雨季"}},
       {{"id", "grainInEar3"}, {"name", "反舌无声"}}, nlohmann::json::array()},
  };
  for (const auto& c : cases) {
    const Result r = Nongli({"info", c.Date, "--json"});
    ASSERT_EQ(r.Status, 0) << r.Err;
    const nlohmann::json almanac = nlohmann::json::parse(r.Out)["almanac"];
    EXPECT_EQ(almanac["moon"]["phase"], c.Phase) << c.Date;
    EXPECT_EQ(almanac["moon"]["id"], c.Phase) << c.Date;
    EXPECT_EQ(almanac["moon"]["day"], c.MoonDay) << c.Date;
    EXPECT_TRUE(std::string(almanac["moon"]["time"]).ends_with("+08:00")) << c.Date;
    EXPECT_EQ(almanac["nine"], c.Nine) << c.Date;
    EXPECT_EQ(almanac["dog"], c.Dog) << c.Date;
    EXPECT_EQ(almanac["plumRain"], c.Plum) << c.Date;
    EXPECT_EQ(almanac["phenology"], c.Phenology) << c.Date;
    EXPECT_EQ(almanac["traditional"], c.Traditional) << c.Date;
  }
  EXPECT_NE(Nongli({"info", "2024-07-25"}).Out.find("中伏第1天"), std::string::npos);
  const Result english = Nongli({"info", "2025-01-29", "--lang=en"});
  EXPECT_NE(english.Out.find("Moon: New Moon 20:35  Fifth Nine, day 4  Pentad: Birds of prey fly fierce and swift"),
            std::string::npos)
      << english.Out;
  const nlohmann::json traditional = nlohmann::json::parse(Nongli({"info", "2024-06-20", "--json", "--lang=zh-Hant"}).Out);
  EXPECT_EQ(traditional["almanac"]["phenology"]["zh-Hant"]["name"], "反舌無聲");
  // 梅雨季 reads the same in Traditional characters, and its block says so all the same.
  EXPECT_EQ(traditional["almanac"]["plumRain"]["zh-Hant"]["name"], "梅雨季");
}

// The phases of a month and a year, each new moon the first day of a lunar month.
TEST(MoonCommand, PhasesWithTheirTimes) {
  const nlohmann::json march = nlohmann::json::parse(Nongli({"moon", "2024-03", "--json"}).Out);
  ASSERT_EQ(march.size(), 4u);
  const char* phases[] = {"lastQuarter", "newMoon", "firstQuarter", "fullMoon"};
  for (std::size_t i = 0; i < march.size(); ++i) {
    EXPECT_EQ(march[i]["phase"], phases[i]);
    const std::string time = march[i]["time"];
    EXPECT_TRUE(time.starts_with("2024-03-") && time.ends_with("+08:00")) << time;
  }
  EXPECT_EQ(march[1]["time"], "2024-03-10T17:00:19+08:00");
  const nlohmann::json year = nlohmann::json::parse(Nongli({"moon", "2024", "--json"}).Out);
  std::set<std::string> newMoons;
  for (const auto& phase : year) {
    if (phase["phase"] == "newMoon") newMoons.insert(phase["time"]);
  }
  EXPECT_EQ(newMoons.size(), 13u);  // the thirteenth on 2024-12-31
  std::set<std::string> starts;
  for (const char* year : {"2024", "2025"}) {
    const nlohmann::json terms = nlohmann::json::parse(Nongli({"terms", year, "--json"}).Out);
    for (const auto& month : terms["months"]) {
      const std::string start = month["start"];
      if (start.starts_with("2024-")) starts.insert(start);
    }
  }
  EXPECT_EQ(newMoons, starts);
  EXPECT_NE(Nongli({"moon", "2024-03", "--lang=en"}).Out.find("2024-03-25  Mon  Full Moon      15:00:11"), std::string::npos);
  EXPECT_EQ(Nongli({"moon", "2024-13"}).Status, 2);
  EXPECT_EQ(Nongli({"moon", "2024", "2025"}).Status, 2);
}

}  // namespace
}  // namespace nongli::test
