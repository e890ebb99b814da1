#include "cli/month_arguments.h"

#include <algorithm>

#include <nongli/date.h>
#include <nongli/names.h>

#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/options.h"
#include "cli/suggest.h"
#include "view/date_input.h"
#include "view/day_count.h"
#include "view/day_facts.h"
#include "view/quoted.h"
#include "view/year_span.h"

namespace nongli::cli {
namespace {

// The command written out with its month: "nongli moon 9 2026".
std::string CommandLine(const MonthCommand& command, const std::string& arguments) {
  return std::string(command.Line) + " " + arguments;
}

bool IsWord(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// A whole text of ASCII digits.
bool IsNumber(std::string_view text, int32_t& value) {
  std::size_t at = 0;
  return ReadDigits(text, at, value) && at == text.size();
}

// A word where a month goes that is none (nor a command where one may go): the one it most
// likely meant.
void RefuseUnknownWord(const std::string& word, const MonthCommand& command) {
  if (!IsWord(word) || IsDateWord(word) || MonthNamed(word)) return;
  std::vector<std::string> months;
  const Names english(Script::English);
  for (int m = 1; m <= 12; ++m) {
    std::string name = english.GregorianMonth(std::chrono::month(static_cast<unsigned>(m)));
    for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    months.push_back(name.substr(0, 3));
    months.push_back(name);
  }
  std::vector<std::string_view> words;
  if (command.TakesCommands) words = CommandNames();
  words.insert(words.end(), months.begin(), months.end());
  const std::optional<std::string_view> meant = ClosestWord(word, words);
  if (command.TakesCommands) {
    if (meant) throw UsageError(Say("%1$s: no such command or month; did you mean %2$s?", {view::Quoted(word), *meant}), true);
    throw UsageError(Say("%1$s: not a command, a month or a year", {view::Quoted(word)}), true);
  }
  if (meant) throw UsageError(Say("%1$s: no such month; did you mean %2$s?", {view::Quoted(word), *meant}), true);
  throw UsageError(Say("%1$s: not a month or a year", {view::Quoted(word)}), true);
}

// "2024 2": the year typed where the month goes.
void RefuseYearBeforeMonth(const std::string& first, const std::string& second, const MonthCommand& command) {
  int32_t year = 0, month = 0;
  if (!IsNumber(first, year) || year <= 12 || year > LastGregorianYear) return;
  const bool monthSecond = MonthNamed(second) || (IsNumber(second, month) && month >= 1 && month <= 12);
  if (!monthSecond) return;
  throw UsageError(Say("%1$s: not a month; the month comes first: %2$s",
                       {view::Quoted(first), CommandLine(command, second + " " + first)}),
                   true);
}

// YEAR-MONTH, e.g. 2024-02; messages name the whole argument. The month first (02-2024) is told
// how to write it.
void ReadYearMonth(const std::string& text, const MonthCommand& command, AskedMonth& asked) {
  const std::size_t dash = text.find('-', 1);
  int32_t first = 0, second = 0;
  if (dash == std::string::npos || !IsNumber(std::string_view(text).substr(0, dash), first) ||
      !IsNumber(std::string_view(text).substr(dash + 1), second)) {
    throw UsageError(Say("%1$s: not a month; write YEAR-MONTH, e.g. 2024-02", {view::Quoted(text)}));
  }
  if (dash <= 2 && text.size() - dash - 1 == 4 && first >= 1 && first <= 12) {
    const std::string month = std::to_string(first), year = text.substr(dash + 1);
    throw UsageError(Say("%1$s: write YEAR-MONTH or MONTH YEAR: %2$s or %3$s",
                         {view::Quoted(text), CommandLine(command, year + "-" + (first < 10 ? "0" : "") + month),
                          CommandLine(command, month + " " + year)}),
                     true);
  }
  if (!GridYears.Holds(first)) throw UsageError(OutsideMessage(GridYears, view::Quoted(text)));
  if (second < 1 || second > 12) {
    throw UsageError(Say("%1$s: month %2$s does not exist; months run from 1 to 12", {view::Quoted(text), std::to_string(second)}));
  }
  asked.Year = first;
  asked.Month = second;
}

}  // namespace

GregorianDate GridDate(const std::string& text) {
  const sys_days day = view::DaysOf(ParseDateOrThrow(text));
  if (const std::optional<GregorianDate> shown = GridDateOf(day)) return *shown;
  throw UsageError(Say("%1$s: %2$s", {view::Quoted(text), OutsideGridMessage(day)}));
}

void RefuseMistakenMonth(const std::vector<std::string>& args, const MonthCommand& command) {
  if (!args.empty()) RefuseUnknownWord(args[0], command);
  if (args.size() == 2) RefuseYearBeforeMonth(args[0], args[1], command);
}

AskedMonth ReadMonthArguments(const std::vector<std::string>& args, const MonthCommand& command) {
  RefuseMistakenMonth(args, command);
  AskedMonth asked;
  if (args.size() > 2) {
    throw UsageError(Say("too many arguments: %1$s is one more than MONTH YEAR", {view::Quoted(args[2])}), true);
  }
  if (args.size() == 2) {
    asked.Month = ParseMonth(args[0]);
    asked.Year = ParseYear(args[1]);
    return asked;
  }
  if (args.empty()) return asked;
  const std::string& arg = args[0];
  const std::size_t dash = arg.find('-', 1);
  // A whole date in any form, or two dashes: a date with something wrong in it.
  CivilDate date;
  Message unused;
  const bool wholeDate = ParseDate(arg, date, unused) || (dash != std::string::npos && arg.find('-', dash + 1) != std::string::npos);
  if (IsDateWord(arg)) {
    asked.Day = GridDate(arg);
  } else if (const std::optional<int> named = MonthNamed(arg)) {
    asked.Month = *named;
  } else if (wholeDate) {
    // Say how to show its month, or what is wrong with it.
    date = ParseDateOrThrow(arg);
    if (command.TakesDayOption) throw UsageError(Say("%1$s is a date; show its month with -d %2$s", {view::Quoted(arg), arg}), true);
    const std::string month = std::to_string(date.Year) + "-" + (date.Month < 10 ? "0" : "") + std::to_string(date.Month);
    throw UsageError(Say("%1$s is a date; write its month: %2$s", {view::Quoted(arg), CommandLine(command, month)}), true);
  } else if (dash == std::string::npos) {
    asked.Year = ParseYear(arg);
    asked.WholeYear = true;
  } else {
    ReadYearMonth(arg, command, asked);
  }
  return asked;
}

}  // namespace nongli::cli
