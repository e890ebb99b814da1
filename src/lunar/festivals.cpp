// Festivals of the lunar and the Gregorian calendar, a year's festivals and solar terms, and
// the Western star signs.
#include "nongli/festivals.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/day_count.h"
#include "lunar/calendar_store.h"

namespace nongli::inline v2 {
namespace {

// The lunar festivals on fixed days of the ordinary (not leap) months, in the order in which a
// day applies them. 春节 (正月初一) and 除夕 (the day before it) follow rules of their own.
struct LunarFestivalDay {
  int Month, Day;
  Festival Name;
};
constexpr std::array<LunarFestivalDay, 8> LunarFestivalDays = {{
    {5, 5, Festival::DragonBoatFestival},
    {7, 7, Festival::QixiFestival},
    {8, 15, Festival::MidAutumnFestival},
    {9, 9, Festival::DoubleNinthFestival},
    {1, 15, Festival::LanternFestival},
    {12, 8, Festival::LabaFestival},
    {12, 23, Festival::NorthernLittleNewYear},
    {12, 24, Festival::SouthernLittleNewYear},
}};

// A fixed entry has Weekday 0. A floating entry holds on the given weekday (1 = Sunday) of the
// given week of the month (0 for days 1..7, 1 for 8..14, ..., LastWeek for the month's last
// seven days). A day's festivals come in the order of the entries of its month, which the month
// grid reads (the later one takes the day's cell, a public holiday apart). So the floating
// entries of May, June and October come after the fixed days, which they win over, while a fixed
// day comes after an observance that came to share it: 儿童节 after 牛奶日 on 06-01, 爱牙日 after
// the peace day's Tuesday, 旅游日 after the deaf day's Sunday.
constexpr int LastWeek = -1;

struct GregorianFestivalDay {
  int Month, Day, Weekday, Week;
  Festival Name;
};

constexpr std::array<GregorianFestivalDay, 57> GregorianFestivalDays = {{
    {1, 1, 0, 0, Festival::NewYearsDay},
    {2, 2, 0, 0, Festival::WetlandsDay}, {2, 10, 0, 0, Festival::MeteorologyDay}, {2, 14, 0, 0, Festival::ValentinesDay},
    {3, 3, 0, 0, Festival::EarCareDay}, {3, 8, 0, 0, Festival::WomensDay}, {3, 12, 0, 0, Festival::ArborDay},
    {3, 14, 0, 0, Festival::PoliceDay}, {3, 15, 0, 0, Festival::ConsumerRightsDay}, {3, 21, 0, 0, Festival::ForestsDay},
    {3, 22, 0, 0, Festival::WaterDay}, {3, 23, 0, 0, Festival::MeteorologicalDay},
    {4, 1, 0, 0, Festival::AprilFoolsDay}, {4, 7, 0, 0, Festival::HealthDay}, {4, 22, 0, 0, Festival::EarthDay},
    {5, 1, 0, 0, Festival::LabourDay}, {5, 4, 0, 0, Festival::YouthDay}, {5, 8, 0, 0, Festival::RedCrossDay},
    {5, 12, 0, 0, Festival::NursesDay}, {5, 15, 0, 0, Festival::FamiliesDay}, {5, 17, 0, 0, Festival::TelecommunicationDay},
    {5, 18, 0, 0, Festival::MuseumDay}, {5, 25, 0, 0, Festival::FootballDay}, {5, 31, 0, 0, Festival::NoTobaccoDay},
    {5, 0, 1, 1, Festival::MothersDay},
    // 全国助残日: "每年5月的第三个星期日" (Law on the Protection of Persons with Disabilities, 1990).
    {5, 0, 1, 2, Festival::HelpingTheDisabledDay},
    {6, 1, 0, 0, Festival::MilkDay}, {6, 1, 0, 0, Festival::ChildrensDay}, {6, 5, 0, 0, Festival::EnvironmentDay},
    {6, 6, 0, 0, Festival::EyeCareDay}, {6, 23, 0, 0, Festival::OlympicDay}, {6, 25, 0, 0, Festival::LandDay},
    {6, 26, 0, 0, Festival::AntiDrugDay},
    {6, 0, 1, 2, Festival::FathersDay},
    {7, 1, 0, 0, Festival::PartyFoundingDay}, {7, 11, 0, 0, Festival::PopulationDay},
    {8, 1, 0, 0, Festival::ArmyDay},
    // 国际和平日 on 21 September from 2002 (UN A/RES/55/282); its days before are EarlierDays'.
    {9, 8, 0, 0, Festival::LiteracyDay}, {9, 10, 0, 0, Festival::TeachersDay}, {9, 21, 0, 0, Festival::PeaceDay},
    {9, 20, 0, 0, Festival::LoveTeethDay},
    // 国际聋人节: the fourth Sunday of September (see FirstYears).
    {9, 0, 1, 3, Festival::DeafDay},
    {9, 27, 0, 0, Festival::TourismDay},
    {10, 1, 0, 0, Festival::NationalDay}, {10, 1, 0, 0, Festival::SeniorCitizensDay}, {10, 4, 0, 0, Festival::AnimalDay},
    {10, 9, 0, 0, Festival::PostDay}, {10, 15, 0, 0, Festival::WhiteCaneDay}, {10, 16, 0, 0, Festival::FoodDay},
    {10, 31, 0, 0, Festival::Halloween},
    // World Habitat Day: the first Monday of October (UN General Assembly, A/RES/40/202 A).
    {10, 0, 2, 0, Festival::HabitatDay},
    {11, 8, 0, 0, Festival::JournalistsDay}, {11, 9, 0, 0, Festival::FireSafetyDay}, {11, 17, 0, 0, Festival::StudentsDay},
    // Thanksgiving: the fourth Thursday of November from 1942 (Public Law 77-379, 55 Stat. 862, now
    // 5 U.S.C. 6103(a)); its days before are EarlierDays'.
    {11, 0, 5, 3, Festival::Thanksgiving},
    {12, 24, 0, 0, Festival::ChristmasEve}, {12, 25, 0, 0, Festival::ChristmasDay},
}};

// The days an observance kept before its present rule, from year First to year Last, each in
// the month of the observance's entry above; in those years they replace the entry's day.
struct EarlierDay {
  Festival Name;
  int First, Last;
  int Month, Day, Weekday, Week;
  const char* Source;
};

constexpr std::array<EarlierDay, 9> EarlierDays = {{
    // 国际和平日 was first kept on the opening day of the General Assembly's regular session
    // (A/RES/36/67), which the Assembly's rules of procedure then put on the third Tuesday of
    // September.
    {Festival::PeaceDay, 1982, 1997, 9, 0, 3, 2, "UN A/RES/36/67: the opening day of the regular session"},
    // From 1998 to 2001 the sessions opened on other days, and the Day went with them.
    {Festival::PeaceDay, 1998, 1998, 9, 9, 0, 0, "53rd session: UN A/RES/52/232, paragraphs 1 and 2; A/53/PV.1"},
    {Festival::PeaceDay, 1999, 1999, 9, 14, 0, 0, "54th session: UN press release GA/9591"},
    {Festival::PeaceDay, 2000, 2000, 9, 5, 0, 0, "55th session: UNIS/GA/1677; the Peace Bell rung, UNIS/SG/2646"},
    // The 56th session was due to open on 11 September 2001, which the Secretary-General named
    // the Day; the session met on the 12th and the bell was rung on the 14th.
    {Festival::PeaceDay, 2001, 2001, 9, 11, 0, 0, "56th session: UN SG/SM/7955"},
    // Each President proclaimed Thanksgiving for his year; from 1870 the proclamations named the
    // last Thursday of November, until Roosevelt moved it a week earlier in 1939. In 1939-1941
    // many states kept the last Thursday (11-30, 11-28, 11-27); these are the federal days.
    {Festival::Thanksgiving, 1, 1938, 11, 0, 5, LastWeek, "presidential proclamations: the last Thursday"},
    {Festival::Thanksgiving, 1939, 1939, 11, 23, 0, 0, "Proclamation 2373 of 31 October 1939"},
    {Festival::Thanksgiving, 1940, 1940, 11, 21, 0, 0, "presidential proclamation of 1940"},
    {Festival::Thanksgiving, 1941, 1941, 11, 20, 0, 0, "presidential proclamation of 1941"},
}};

// Observances first held in a known year are not shown before it. The others are traditional,
// or no source states their year.
struct FirstYear {
  Festival Name;
  int Year;
  const char* Source;
};

constexpr std::array<FirstYear, 36> FirstYears = {{
    {Festival::WetlandsDay, 1996, "Ramsar Convention Standing Committee"},
    {Festival::WomensDay, 1975, "UN, International Women's Year"},
    {Festival::ArborDay, 1979, "NPC Standing Committee, 5th NPC, 6th session"},
    {Festival::ForestsDay, 2012, "UN A/RES/67/200"},
    {Festival::WaterDay, 1993, "UN A/RES/47/193, paragraph 1: observed from 1993"},
    {Festival::MeteorologicalDay, 1961, "WMO Executive Council, EC-XII/Res.6; first held 1961"},
    {Festival::HealthDay, 1950, "2nd World Health Assembly, WHA/A.2/Res.35: 7 April from 1950"},
    {Festival::EarthDay, 1970, "first Earth Day"},
    {Festival::LabourDay, 1950, "Government Administration Council, holiday measures of 1949-12-23"},
    {Festival::NursesDay, 1912, "International Council of Nurses"},
    {Festival::FamiliesDay, 1994, "UN A/RES/47/237 of 20 September 1993"},
    {Festival::TelecommunicationDay, 2006, "UN A/RES/60/252, ITU Resolution 68"},
    {Festival::MuseumDay, 1977, "ICOM"},
    {Festival::HelpingTheDisabledDay, 1991, "Law on the Protection of Persons with Disabilities, in force 1991-05-15"},
    {Festival::FootballDay, 2024, "UN A/RES/78/281 of 7 May 2024"},
    {Festival::NoTobaccoDay, 1989, "WHA Resolution 42.19"},
    {Festival::MilkDay, 2001, "FAO"},
    {Festival::EnvironmentDay, 1974, "UN A/RES/2994 (XXVII) of 15 December 1972; first held 1974"},
    {Festival::EyeCareDay, 1996, "notice of twelve ministries"},
    {Festival::AntiDrugDay, 1988, "UN A/RES/42/112 of 7 December 1987"},
    {Festival::PartyFoundingDay, 1941, "CPC Central Committee, directive of June 1941 on the Party's 20th anniversary"},
    {Festival::PopulationDay, 1990, "UNDP Governing Council decision 89/46; first held 1990"},
    {Festival::ArmyDay, 1933, "Central Revolutionary Military Commission, order of 1933-06-30"},
    {Festival::LiteracyDay, 1967, "UNESCO 14 C/Resolution 1.441; first held 1967"},
    {Festival::TeachersDay, 1985, "NPC Standing Committee"},
    {Festival::PeaceDay, 1982, "UN A/RES/36/67 of 30 November 1981; first held 1982-09-21"},
    {Festival::LoveTeethDay, 1989, "joint decision of nine ministries"},
    // Chinese almanacs keep the Day on the fourth Sunday of September. The World Federation of the
    // Deaf ends its International Week of the Deaf on the last Sunday, a week later when
    // September has five Sundays (it begins on a Saturday or a Sunday).
    {Festival::DeafDay, 1958,
     "World Federation of the Deaf, first held 1958-09-28, on the fourth Sunday as Chinese almanacs keep it; "
     "the WFD's own week ends on the last Sunday, which differs in a September of five Sundays"},
    {Festival::TourismDay, 1980, "UNWTO General Assembly, 3rd session, September 1979"},
    {Festival::NationalDay, 1950, "Central People's Government Council, resolution of 1949-12-02: from 1950"},
    {Festival::SeniorCitizensDay, 1991, "UN A/RES/45/106 of 14 December 1990"},
    {Festival::HabitatDay, 1986, "UN A/RES/40/202 A of 17 December 1985; first held 1986-10-06"},
    {Festival::PostDay, 1969, "UPU/1969/Res.C.11"},
    {Festival::WhiteCaneDay, 1984, "World Blind Union, founding assembly"},
    {Festival::FoodDay, 1981, "FAO Conference, 20th session, November 1979; UN A/RES/35/70"},
    {Festival::StudentsDay, 1946, "world students' congress, Prague"},
}};

// An earlier day lies in the month of its observance's entry, where GregorianFestivalsOf looks.
constexpr bool EarlierDaysInTheirEntriesMonths() {
  for (const EarlierDay& earlier : EarlierDays) {
    bool found = false;
    for (const GregorianFestivalDay& entry : GregorianFestivalDays) {
      found = found || (entry.Name == earlier.Name && entry.Month == earlier.Month);
    }
    if (!found || earlier.First > earlier.Last) return false;
  }
  return true;
}
static_assert(EarlierDaysInTheirEntriesMonths());

bool ObservedIn(Festival festival, int year) {
  for (const FirstYear& first : FirstYears) {
    if (first.Name == festival) return year >= first.Year;
  }
  return true;
}

const EarlierDay* EarlierDayOf(Festival festival, int year) {
  for (const EarlierDay& earlier : EarlierDays) {
    if (earlier.Name == festival && year >= earlier.First && year <= earlier.Last) return &earlier;
  }
  return nullptr;
}

// Whether a day of a month (weekday 1 = Sunday) is the one a fixed day or a weekday of a week
// names.
bool Holds(int entryDay, int entryWeekday, int entryWeek, int day, int weekday, int monthDays) {
  if (entryWeekday == 0) return day == entryDay;
  if (weekday != entryWeekday) return false;
  return entryWeek == LastWeek ? day + 7 > monthDays : (day - 1) / 7 == entryWeek;
}

// Month, the last day of the first sign; the first sign, and the sign of the later days.
struct StarSignMonth {
  int Month;
  int LastDayOfFirst;
  StarSign First, Second;
};

constexpr std::array<StarSignMonth, 12> StarSignMonths = {{
    {1, 19, StarSign::Capricorn, StarSign::Aquarius},
    {2, 18, StarSign::Aquarius, StarSign::Pisces},
    {3, 20, StarSign::Pisces, StarSign::Aries},
    {4, 19, StarSign::Aries, StarSign::Taurus},
    {5, 20, StarSign::Taurus, StarSign::Gemini},
    {6, 21, StarSign::Gemini, StarSign::Cancer},
    {7, 22, StarSign::Cancer, StarSign::Leo},
    // 23 August, which the two August signs leave open, goes to Virgo.
    {8, 22, StarSign::Leo, StarSign::Virgo},
    {9, 22, StarSign::Virgo, StarSign::Libra},
    {10, 23, StarSign::Libra, StarSign::Scorpio},
    {11, 21, StarSign::Scorpio, StarSign::Sagittarius},
    {12, 21, StarSign::Sagittarius, StarSign::Capricorn},
}};

// The order of a day's events: the lunar festival, the Gregorian ones, the solar term.
int Rank(const YearEvent& event) {
  if (const Festival* festival = std::get_if<Festival>(&event.What)) return IsLunarFestival(*festival) ? 0 : 1;
  return 2;
}

// Every festival of a day whose lunar date and the next day's are known: the lunar one first,
// then the Gregorian ones under the day's Gregorian date, as the grid counts it.
std::vector<Festival> FestivalsOn(sys_days day, const LunarDate& lunar, const LunarDate& tomorrow) {
  std::vector<Festival> festivals;
  if (const std::optional<Festival> festival = LunarFestivalOf(lunar, tomorrow)) festivals.push_back(*festival);
  const std::chrono::year_month_day gregorian{day};
  const int gregorianYear = static_cast<int>(gregorian.year());
  if (gregorianYear >= 1 && gregorianYear <= LastCivilYear) {
    for (const Festival festival : GregorianFestivalsOf(gregorian)) festivals.push_back(festival);
  }
  return festivals;
}

}  // namespace

std::vector<Festival> GregorianFestivalsOf(const std::chrono::year_month_day& date) {
  const int year = static_cast<int>(date.year());
  const int month = static_cast<int>(static_cast<unsigned>(date.month()));
  const int day = static_cast<int>(static_cast<unsigned>(date.day()));
  const int weekday = static_cast<int>(std::chrono::weekday{sys_days{date}}.c_encoding()) + 1;  // 1 = Sunday
  const std::chrono::year_month_day_last monthEnd{date.year() / date.month() / std::chrono::last};
  const int monthDays = static_cast<int>(static_cast<unsigned>(monthEnd.day()));
  std::vector<Festival> festivals;
  for (const GregorianFestivalDay& entry : GregorianFestivalDays) {
    if (entry.Month != month || !ObservedIn(entry.Name, year)) continue;
    const EarlierDay* earlier = EarlierDayOf(entry.Name, year);
    const bool holds = earlier ? Holds(earlier->Day, earlier->Weekday, earlier->Week, day, weekday, monthDays)
                               : Holds(entry.Day, entry.Weekday, entry.Week, day, weekday, monthDays);
    if (holds) festivals.push_back(entry.Name);
  }
  return festivals;
}

Result<std::vector<Festival>> FestivalsOfDay(const LunarCalendar& calendar, const CivilDate& date) {
  if (std::optional<Error> fault = DateFault(date, 1, LastCivilYear)) return *std::move(fault);
  const sys_days day = DaysOf(date);
  LunarCalendar::Store& store = StoreOf(calendar);
  return FestivalsOn(day, store.DateOf(day), store.DateOf(day + std::chrono::days{1}));
}

std::optional<Festival> LunarFestivalOf(const LunarDate& date, const LunarDate& nextDay) {
  // 除夕 is the day before 正月初一, the last day of the year's last month however long it is.
  if (nextDay.Month == 1 && !nextDay.Leap && nextDay.Day == 1) return Festival::NewYearsEve;
  return LunarFestivalOn(date);
}

std::optional<Festival> LunarFestivalOn(const LunarDate& date) {
  if (date.Leap) return std::nullopt;
  if (date.Month == 1 && date.Day == 1) return Festival::SpringFestival;
  std::optional<Festival> result;
  for (const LunarFestivalDay& festival : LunarFestivalDays) {
    if (festival.Month == date.Month && festival.Day == date.Day) result = festival.Name;
  }
  return result;
}

Result<StarSign> StarSignOf(std::chrono::month_day date) {
  const unsigned month = static_cast<unsigned>(date.month()), day = static_cast<unsigned>(date.day());
  if (month < 1 || month > 12) return Error{ErrorCode::InvalidMonth, "month " + std::to_string(month) + " does not exist"};
  // 29 February is a day of leap years; a day that no year's month has is none.
  if (!date.ok()) {
    return Error{ErrorCode::InvalidDate, "day " + std::to_string(day) + " of month " + std::to_string(month) + " does not exist"};
  }
  const StarSignMonth& entry = StarSignMonths[static_cast<std::size_t>(month - 1)];
  return static_cast<int>(day) <= entry.LastDayOfFirst ? entry.First : entry.Second;
}

Result<std::vector<YearEvent>> EventsOfYear(const LunarCalendar& calendar, int32_t year) {
  if (std::optional<Error> fault = YearFault(year, 1, LastCivilYear)) return *std::move(fault);
  Result<std::vector<SolarTermEvent>> terms = SolarTermsOfYear(calendar, year);
  if (!terms) return terms.error();
  std::vector<YearEvent> events;
  const sys_days first = DaysOf({year, 1, 1}), last = DaysOf({year, 12, 31});
  LunarCalendar::Store& store = StoreOf(calendar);
  LunarDate lunar = store.DateOf(first);
  for (sys_days day = first; day <= last; day += std::chrono::days{1}) {
    const CivilDate date = CivilDateOf(day);
    const LunarDate tomorrow = store.DateOf(day + std::chrono::days{1});
    for (const Festival festival : FestivalsOn(day, lunar, tomorrow)) {
      events.push_back({date, festival});
    }
    lunar = tomorrow;
  }
  for (const SolarTermEvent& term : *terms) events.push_back({term.Time.Date(), term});
  std::stable_sort(events.begin(), events.end(), [](const YearEvent& a, const YearEvent& b) {
    const sys_days da = DaysOf(a.Date), db = DaysOf(b.Date);
    return da != db ? da < db : Rank(a) < Rank(b);
  });
  return events;
}

}  // namespace nongli::inline v2
