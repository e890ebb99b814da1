// The lunar-date parser and `convert --lunar -` with --json on any bytes. The parser never
// crashes; a lunar date it accepts has a month 1..12 and a day 1..30, and one that names a day
// reads back the same from that day. The stream, fed in chunks of sizes taken from the input in
// the language the first byte picks, answers every line with a JSON object and reports every bad
// line as one: each line it writes is valid JSON (and so valid UTF-8), whatever came in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "cli/convert_stream.h"
#include "view/lunar_input.h"
#include <nongli/calendar.h>

namespace {

using namespace nongli;

// One calendar for every run: its year tables cost far more than a run.
const LunarCalendar& Calendar() {
  static LunarCalendar calendar;
  return calendar;
}

void Require(bool holds) {
  if (!holds) std::abort();
}

// Every line of a text is a JSON object with the keys given.
void RequireJsonLines(std::string_view text, std::initializer_list<const char*> keys) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    Require(end != std::string_view::npos);  // every line ends with one
    const nlohmann::json object = nlohmann::json::parse(text.substr(0, end), nullptr, false);
    Require(object.is_object());
    for (const char* key : keys) Require(object.contains(key));
    text.remove_prefix(end + 1);
  }
}

void CheckParsers(std::string_view text) {
  LunarDate lunar;
  Message error;
  if (!ParseLunarDate(text, 2026, lunar, error)) {
    Require(!error.empty());
  } else {
    Require(lunar.Month >= 1 && lunar.Month <= 12 && lunar.Day >= 1 && lunar.Day <= 30);
    const Result<CivilDate> civil = CivilDateOfLunar(Calendar(), lunar);
    if (civil) {
      const LunarDate back = Calendar().DateOf(*civil).value();
      Require(back.Year == lunar.Year && back.Month == lunar.Month && back.Leap == lunar.Leap && back.Day == lunar.Day);
    } else {
      Require(!civil.error().Message.empty() && !LunarDateProblem(lunar, civil.error()).empty());
    }
  }
  LunarMonthDay monthDay;
  error = Message();
  if (ParseLunarMonthDay(text, monthDay, error)) {
    Require(monthDay.Month >= 1 && monthDay.Month <= 12 && monthDay.Day >= 1 && monthDay.Day <= 30);
  } else {
    Require(!error.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte picks the language and seeds the chunk sizes and the points of conversion.
  uint32_t seed = size > 0 ? data[0] : 0;
  const Script scripts[] = {Script::Simplified, Script::Traditional, Script::English};
  const Language language{scripts[seed % 3]};
  const std::string_view input(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };

  // The parsers on the first line as it is, unless it is too long to be a date.
  const std::string_view first = input.substr(0, input.find('\n'));
  if (first.size() <= cli::MaxLineBytes) CheckParsers(first);

  std::string out, reports;
  {
    cli::Output output(out, TextEncoding::Utf8);
    cli::ConvertStream stream(output, Calendar(), [&](const std::string& message) { reports += message + "\n"; }, 1,
                              cli::Direction::FromLunar, true, cli::CalendarTexts(Voice(language)));
    for (size_t at = 0; at < input.size();) {
      const size_t length = 1 + next() % 64;
      stream.Feed(input.substr(at, length));
      at += length;
      if (next() % 4 == 0) stream.Convert();
    }
    stream.Finish();
    output.Flush();
  }
  RequireJsonLines(out, {"input", "date", "lunar"});
  RequireJsonLines(reports, {"line", "input", "error"});
  return 0;
}
