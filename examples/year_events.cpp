// A year's solar terms and festivals with their dates, in Traditional Chinese: this year's, or
// the year given.
#include <nongli/nongli.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  nongli::LunarCalendar calendar;
  const nongli::Names names(nongli::Script::Traditional);
  const int32_t year = argc > 1 ? std::stoi(argv[1]) : nongli::TodayInChina().Year;
  for (const nongli::SolarTermEvent& term : nongli::SolarTermsOfYear(calendar, year).value()) {
    std::printf("%s %02d:%02d %s\n", nongli::IsoDateText(term.Time.Date()).c_str(), term.Time.Time().Hour, term.Time.Time().Minute,
                names.Of(term.Term).c_str());
  }
  for (const nongli::YearEvent& event : nongli::EventsOfYear(calendar, year).value()) {
    if (const nongli::Festival* festival = std::get_if<nongli::Festival>(&event.What)) {
      std::printf("%s %s\n", nongli::IsoDateText(event.Date).c_str(), names.Of(*festival).c_str());
    }
  }
}
