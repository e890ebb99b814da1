// A year's solar terms and festivals with their dates, in Traditional Chinese: this year's, or
// the year given.
#include <nongli/nongli.h>

#include <cstdio>
#include <string>
#include <variant>

int main(int argc, char** argv) {
  const nongli::LunarCalendar calendar;
  const nongli::Names names(nongli::Script::Traditional);
  const int32_t year = argc > 1 ? std::stoi(argv[1]) : nongli::TodayInChina().Year;
  for (const nongli::SolarTermEvent& term : nongli::SolarTermsOfYear(calendar, year).value()) {
    const nongli::TimeOfDay time = term.Time.Time();  // UTC+8
    std::printf("%s %02d:%02d %s\n", nongli::IsoDateText(term.Time.Date()).c_str(), time.Hour, time.Minute,
                names.Of(term.Term).c_str());
  }
  // A year's events: each a festival or a solar term, in date order.
  for (const nongli::YearEvent& event : nongli::EventsOfYear(calendar, year).value()) {
    if (const nongli::Festival* festival = std::get_if<nongli::Festival>(&event.What)) {
      std::printf("%s %s\n", nongli::IsoDateText(event.Date).c_str(), names.Of(*festival).c_str());
    }
  }
}
