// The next solar term and the next phases of the Moon after now (or after the Unix time given),
// in China's civil time and in UTC.
#include <nongli/nongli.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// An instant in UTC as std::chrono reads it (the proleptic Gregorian calendar).
std::string UtcText(std::chrono::sys_seconds instant) {
  const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(instant);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss time{instant - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()));
  return text;
}

void Print(const std::string& name, const nongli::CivilMoment& moment) {
  const nongli::TimeOfDay time = moment.Time();
  std::printf("%s %s %02d:%02d UTC+8 (%s UTC)\n", name.c_str(), nongli::IsoDateText(moment.Date()).c_str(), time.Hour,
              time.Minute, UtcText(moment.Utc()).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  using namespace std::chrono;
  const sys_seconds now = argc > 1 ? sys_seconds{seconds{std::stoll(argv[1])}} : floor<seconds>(system_clock::now());
  const nongli::LunarCalendar calendar;
  const nongli::Names names;
  const nongli::Result<nongli::SolarTermEvent> term = nongli::NextSolarTerm(calendar, now);
  if (!term) return std::fprintf(stderr, "%s\n", term.error().Message.c_str()), 1;
  Print(names.Of(term->Term), term->Time);
  // The next principal phase, whichever it is, and the next full moon.
  const std::optional<nongli::MoonPhase> wanted[] = {std::nullopt, nongli::MoonPhase::FullMoon};
  for (const std::optional<nongli::MoonPhase> phaseWanted : wanted) {
    const nongli::Result<nongli::MoonPhaseEvent> phase = nongli::NextMoonPhase(calendar, now, phaseWanted);
    if (!phase) return std::fprintf(stderr, "%s\n", phase.error().Message.c_str()), 1;
    Print(names.Of(phase->Phase), phase->Time);
  }
}
