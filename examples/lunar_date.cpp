// The lunar date of a date: 2024-02-10 is 甲辰年正月初一, Spring Festival.
#include <nongli/nongli.h>

#include <iostream>

int main() {
  const nongli::LunarCalendar calendar;
  const nongli::Names chinese, english(nongli::Script::English);
  const nongli::CivilDate day{2024, 2, 10};
  const nongli::Result<nongli::LunarDate> lunar = calendar.DateOf(day);
  if (!lunar) return std::cerr << lunar.error().Message << "\n", 1;
  std::cout << nongli::IsoDateText(day) << " " << chinese.LunarDateText(*lunar) << "\n"
            << english.LunarDateText(*lunar) << "\n";
  // The same day from std::chrono, and its festivals: every call that can fail says why.
  const std::chrono::sys_days sameDay{std::chrono::year{2024} / 2 / 10};
  for (const nongli::Festival festival : nongli::FestivalsOfDay(calendar, nongli::CivilDateOf(sameDay)).value()) {
    std::cout << english.Of(festival) << " (" << nongli::IdOf(festival) << ")\n";
  }
}
