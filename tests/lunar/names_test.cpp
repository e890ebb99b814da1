// The names module against the published name tables in tests/data/names (each file names its
// sources): every identifier in Simplified Chinese, Traditional Chinese (Taiwan) and English,
// and the byte layout the GB2312 formats rely on.
#include <nongli/names.h>

#include <gtest/gtest.h>

#include "reference_rows.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nongli/error.h>
#include <nongli/festivals.h>
#include "view/encoding.h"

namespace nongli {
namespace {

using reference::Row;

// The rows of a reference file of tests/data/names.
std::vector<Row> RowsOf(const std::string& file) { return reference::RowsOf(std::string(NONGLI_NAMES_DATA_DIR) + "/" + file); }

std::string Capitalised(std::string word) {
  if (!word.empty()) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
  return word;
}

struct Scripts {
  Names Simplified{Script::Simplified};
  Names Traditional{Script::Traditional, TraditionalStandard::Taiwan};
  Names English{Script::English};
};

const Scripts& AllScripts() {
  static const Scripts scripts;
  return scripts;
}

// Checks one identifier's names against a row's zh-Hans, zh-Hant and en fields (en "-" or
// absent: the file has no published English name, so any is accepted).
template <class NameOf>
void ExpectNames(const Row& row, std::size_t hans, NameOf nameOf, const std::string& where) {
  const Scripts& s = AllScripts();
  EXPECT_EQ(nameOf(s.Simplified), row.at(hans)) << where;
  EXPECT_EQ(nameOf(s.Traditional), row.at(hans + 1)) << where;
  if (row.size() > hans + 2 && row[hans + 2] != "-") {
    EXPECT_EQ(nameOf(s.English), row[hans + 2]) << where;
  }
}

TEST(Names, StemsBranchesAndAnimals) {
  const std::vector<Row> stems = RowsOf("stems.txt"), branches = RowsOf("branches.txt"), animals = RowsOf("animals.txt");
  ASSERT_EQ(stems.size(), 10u);
  ASSERT_EQ(branches.size(), 12u);
  ASSERT_EQ(animals.size(), 12u);
  for (const Row& row : stems) {
    const int i = std::stoi(row[0]) - 1;
    ExpectNames({row[0], row[1], row[2], Capitalised(row[3])}, 1, [i](const Names& n) { return n.Stem(i).value(); }, row[1]);
  }
  for (const Row& row : branches) {
    const int i = std::stoi(row[0]) - 1;
    ExpectNames({row[0], row[1], row[2], Capitalised(row[3])}, 1, [i](const Names& n) { return n.Branch(i).value(); }, row[1]);
  }
  for (const Row& row : animals) {
    const int i = std::stoi(row[0]) - 1;
    ExpectNames(row, 1, [i](const Names& n) { return n.Animal(i).value(); }, row[1]);
  }
}

TEST(Names, SolarTermsByLongitude) {
  const std::vector<Row> rows = RowsOf("solar_terms.txt");
  ASSERT_EQ(rows.size(), 24u);
  for (const Row& row : rows) {
    const auto term = static_cast<SolarTerm>(std::stoi(row[0]) / 15);
    EXPECT_EQ(LongitudeOf(term), std::stoi(row[0]));
    ExpectNames(row, 1, [term](const Names& n) { return n.Of(term); }, row[1]);
  }
}

// The days as the published tables write them, but for the twentieth: a day cell has room for
// two characters and the almanacs write 廿 alone there, as 廿 begins 廿一..廿九.
TEST(Names, LunarMonthsAndDays) {
  const std::vector<Row> months = RowsOf("lunar_months.txt"), days = RowsOf("lunar_days.txt");
  ASSERT_EQ(months.size(), 12u);
  ASSERT_EQ(days.size(), 30u);
  for (const Row& row : months) {
    const int month = std::stoi(row[0]);
    ExpectNames(row, 1, [month](const Names& n) { return n.LunarMonth(month, false).value(); }, row[1]);
    EXPECT_EQ(AllScripts().English.LunarMonth(month, false).value(), "Month " + row[0]);
  }
  for (const Row& row : days) {
    const int day = std::stoi(row[0]);
    const Row expected = day == 20 ? Row{row[0], "廿", "廿"} : row;
    ExpectNames(expected, 1, [day](const Names& n) { return n.LunarDay(day).value(); }, row[1]);
    EXPECT_EQ(AllScripts().English.LunarDay(day).value(), "Day " + row[0]);
  }
  EXPECT_EQ(AllScripts().Simplified.LunarMonth(4, true).value(), "闰四月");
  EXPECT_EQ(AllScripts().Traditional.LunarMonth(12, true).value(), "閏臘月");
  EXPECT_EQ(AllScripts().English.LunarMonth(4, true).value(), "Leap Month 4");
}

TEST(Names, StarSignsFromCapricorn) {
  const std::vector<Row> rows = RowsOf("star_signs.txt");
  ASSERT_EQ(rows.size(), 12u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto sign = static_cast<StarSign>(i);
    ExpectNames(rows[i], 0, [sign](const Names& n) { return n.Of(sign); }, rows[i][0]);
  }
}

// The file's keys for the festivals the calendar shows; the file also lists traditional days
// the calendar does not mark.
const std::map<std::string, Festival>& FestivalKeys() {
  static const std::map<std::string, Festival> keys = {
      {"spring_festival", Festival::SpringFestival},
      {"lantern_festival", Festival::LanternFestival},
      {"dragon_boat_festival", Festival::DragonBoatFestival},
      {"qixi_festival", Festival::QixiFestival},
      {"mid_autumn_festival", Festival::MidAutumnFestival},
      {"double_ninth_festival", Festival::DoubleNinthFestival},
      {"laba_festival", Festival::LabaFestival},
      {"little_new_year_north", Festival::NorthernLittleNewYear},
      {"little_new_year_south", Festival::SouthernLittleNewYear},
      {"spring_festival_eve", Festival::NewYearsEve},
      {"new_years_day", Festival::NewYearsDay},
      {"world_wetlands_day", Festival::WetlandsDay},
      {"meteorology_festival", Festival::MeteorologyDay},
      {"valentines_day", Festival::ValentinesDay},
      {"ear_care_day", Festival::EarCareDay},
      {"international_womens_day", Festival::WomensDay},
      {"arbor_day", Festival::ArborDay},
      {"police_day", Festival::PoliceDay},
      {"consumer_rights_day", Festival::ConsumerRightsDay},
      {"international_day_of_forests", Festival::ForestsDay},
      {"world_water_day", Festival::WaterDay},
      {"world_meteorological_day", Festival::MeteorologicalDay},
      {"april_fools_day", Festival::AprilFoolsDay},
      {"world_health_day", Festival::HealthDay},
      {"earth_day", Festival::EarthDay},
      {"labor_day", Festival::LabourDay},
      {"youth_day", Festival::YouthDay},
      {"world_red_cross_day", Festival::RedCrossDay},
      {"international_nurses_day", Festival::NursesDay},
      {"international_day_of_families", Festival::FamiliesDay},
      {"world_telecommunication_day", Festival::TelecommunicationDay},
      {"international_museum_day", Festival::MuseumDay},
      {"helping_the_disabled_day", Festival::HelpingTheDisabledDay},
      {"world_milk_day", Festival::MilkDay},
      {"world_no_tobacco_day", Festival::NoTobaccoDay},
      {"mothers_day", Festival::MothersDay},
      {"childrens_day", Festival::ChildrensDay},
      {"world_environment_day", Festival::EnvironmentDay},
      {"eye_care_day", Festival::EyeCareDay},
      {"olympic_day", Festival::OlympicDay},
      {"land_day", Festival::LandDay},
      {"day_against_drug_abuse", Festival::AntiDrugDay},
      {"fathers_day", Festival::FathersDay},
      {"cpc_founding_day", Festival::PartyFoundingDay},
      {"world_population_day", Festival::PopulationDay},
      {"army_day", Festival::ArmyDay},
      {"international_literacy_day", Festival::LiteracyDay},
      {"teachers_day", Festival::TeachersDay},
      {"international_day_of_peace", Festival::PeaceDay},
      {"love_teeth_day", Festival::LoveTeethDay},
      {"international_day_of_the_deaf", Festival::DeafDay},
      {"world_tourism_day", Festival::TourismDay},
      {"national_day", Festival::NationalDay},
      {"world_animal_day", Festival::AnimalDay},
      {"international_day_of_older_persons", Festival::SeniorCitizensDay},
      {"world_habitat_day", Festival::HabitatDay},
      {"world_post_day", Festival::PostDay},
      {"white_cane_safety_day", Festival::WhiteCaneDay},
      {"world_food_day", Festival::FoodDay},
      {"halloween", Festival::Halloween},
      {"journalists_day", Festival::JournalistsDay},
      {"fire_safety_day", Festival::FireSafetyDay},
      {"international_students_day", Festival::StudentsDay},
      {"thanksgiving_day", Festival::Thanksgiving},
      {"world_football_day", Festival::FootballDay},
      {"christmas_eve", Festival::ChristmasEve},
      {"christmas_day", Festival::ChristmasDay},
  };
  return keys;
}

// Every festival's full name in the three scripts (the short forms of a day cell are the view's:
// tests/view/cell_names_test.cpp).
TEST(Names, EveryFestival) {
  std::size_t found = 0;
  for (const Row& row : RowsOf("festivals.txt")) {
    const auto key = FestivalKeys().find(row[0]);
    if (key == FestivalKeys().end()) continue;
    const Festival festival = key->second;
    ExpectNames({row[1], row[2], row[3]}, 0, [festival](const Names& n) { return n.Of(festival); }, row[0]);
    ++found;
  }
  EXPECT_EQ(found, FestivalKeys().size()) << "a key of the table is missing from the file";
  // Every identifier has a key: the last one is ChristmasDay.
  EXPECT_EQ(FestivalKeys().size(), static_cast<std::size_t>(Festival::ChristmasDay) + 1);
}

// Whether a Gregorian observance falls on some day of a year.
bool HeldIn(Festival festival, int year) {
  const std::chrono::sys_days first{std::chrono::year{year} / 1 / 1}, last{std::chrono::year{year} / 12 / 31};
  for (std::chrono::sys_days day = first; day <= last; day += std::chrono::days{1}) {
    if (std::ranges::count(GregorianFestivalsOf(std::chrono::year_month_day{day}), festival) > 0) return true;
  }
  return false;
}

// The file's "since" is the first year the calendar shows an observance; one without a year is
// shown from year 1.
TEST(Names, FestivalsFromTheYearTheyWereFirstHeld) {
  std::size_t dated = 0;
  for (const Row& row : RowsOf("festivals.txt")) {
    const auto key = FestivalKeys().find(row[0]);
    if (key == FestivalKeys().end() || IsLunarFestival(key->second)) continue;
    const Festival festival = key->second;
    if (row.at(4) == "-") {
      EXPECT_TRUE(HeldIn(festival, 1)) << row[0];
      continue;
    }
    const int since = std::stoi(row[4]);
    EXPECT_TRUE(HeldIn(festival, since)) << row[0] << " in " << since;
    EXPECT_FALSE(HeldIn(festival, since - 1)) << row[0] << " in " << since - 1;
    ++dated;
  }
  EXPECT_GT(dated, 30u);
}

// The traditional days the almanac marks, by the file's keys.
TEST(Names, TraditionalDays) {
  const std::map<std::string, TraditionalDay> keys = {
      {"longtaitou_festival", TraditionalDay::Longtaitou}, {"shangsi_festival", TraditionalDay::Shangsi},
      {"cold_food_festival", TraditionalDay::ColdFood},    {"zhongyuan_festival", TraditionalDay::Zhongyuan},
      {"hanyi_festival", TraditionalDay::Hanyi},           {"xiayuan_festival", TraditionalDay::Xiayuan},
      {"chunshe", TraditionalDay::Chunshe},                {"qiushe", TraditionalDay::Qiushe},
  };
  std::size_t found = 0;
  for (const Row& row : RowsOf("festivals.txt")) {
    const auto key = keys.find(row[0]);
    if (key == keys.end()) continue;
    const TraditionalDay day = key->second;
    ExpectNames({row[1], row[2], row[3]}, 0, [day](const Names& n) { return n.Of(day); }, row[0]);
    ++found;
  }
  EXPECT_EQ(found, keys.size());
  EXPECT_EQ(keys.size(), static_cast<std::size_t>(TraditionalDay::Qiushe) + 1);
}

// The phases, periods and plum-rain days; an English name marked * is the project's own.
TEST(Names, AlmanacPeriodsAndPhases) {
  std::map<std::string, int> counts;
  for (Row row : RowsOf("almanac.txt")) {
    const int i = std::stoi(row.at(1));
    if (!row.at(4).empty() && row[4].back() == '*') row[4].pop_back();
    const Row names = {row[2], row[3], row[4]};
    ++counts[row[0]];
    if (row[0] == "moon") {
      ExpectNames(names, 0, [i](const Names& n) { return n.Of(static_cast<MoonPhase>(i)); }, row[2]);
    } else if (row[0] == "nine") {
      ExpectNames(names, 0, [i](const Names& n) { return n.Of(static_cast<NinePeriod>(i)); }, row[2]);
    } else if (row[0] == "dog") {
      ExpectNames(names, 0, [i](const Names& n) { return n.Of(static_cast<DogPeriod>(i)); }, row[2]);
    } else if (row[0] == "plum") {
      ExpectNames(names, 0, [i](const Names& n) { return n.Of(static_cast<PlumRain>(i)); }, row[2]);
    } else {
      ADD_FAILURE() << "unknown group " << row[0];
    }
  }
  EXPECT_EQ(counts["moon"], 4);
  EXPECT_EQ(counts["nine"], 9);
  EXPECT_EQ(counts["dog"], 3);
  EXPECT_EQ(counts["plum"], 3);
  // The day of a period, the whole text in the script of the names.
  const PeriodDay<NinePeriod> thirdNine{NinePeriod::Third, 5};
  EXPECT_EQ(AllScripts().Simplified.PeriodDayText(thirdNine), "三九第5天");
  EXPECT_EQ(AllScripts().Traditional.PeriodDayText(thirdNine), "三九第5天");
  EXPECT_EQ(AllScripts().English.PeriodDayText(thirdNine), "Third Nine, day 5");
  EXPECT_EQ(AllScripts().Traditional.PeriodDayText(PeriodDay<DogPeriod>{DogPeriod::Middle, 10}), "中伏第10天");
  EXPECT_EQ(AllScripts().English.PeriodDayText(PeriodDay<DogPeriod>{DogPeriod::Last, 2}), "Last Fu, day 2");
  EXPECT_EQ(AllScripts().English.PeriodDayText(PeriodDay<MoonPhase>{MoonPhase::FullMoon, 3}), "Full Moon, day 3");
  EXPECT_EQ(AllScripts().Simplified.PeriodDayText(PeriodDay<MoonPhase>{MoonPhase::NewMoon, 3}), "朔第3天");
}

// The 72 pentads from 立春, three to a term.
TEST(Names, Pentads) {
  const std::vector<Row> rows = RowsOf("phenology.txt");
  ASSERT_EQ(rows.size(), 72u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    Row row = rows[i];
    const auto term = static_cast<SolarTerm>((static_cast<int>(SolarTerm::LiChun) + static_cast<int>(i / 3)) % 24);
    EXPECT_EQ(AllScripts().Simplified.Of(term), row[0]);
    const Pentad pentad{term, std::stoi(row[1])};
    EXPECT_EQ(pentad.Number, static_cast<int>(i % 3) + 1);
    if (!row.at(4).empty() && row[4].back() == '*') row[4].pop_back();
    ExpectNames({row[2], row[3], row[4]}, 0, [pentad](const Names& n) { return n.Of(pentad); }, row[2]);
  }
  EXPECT_EQ(AllScripts().Simplified.Of(Pentad{SolarTerm::LiChun, 4}), "");
  EXPECT_EQ(IdOf(Pentad{SolarTerm::LiChun, 0}), "");
}

// In the order of Holiday.
TEST(Names, PublicHolidays) {
  const std::vector<Row> rows = RowsOf("holidays.txt");
  ASSERT_EQ(rows.size(), 8u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto holiday = static_cast<Holiday>(i);
    ExpectNames(rows[i], 1, [holiday](const Names& n) { return n.Of(holiday); }, rows[i][0]);
  }
}

TEST(Names, GregorianMonthsAndWeekdays) {
  const std::vector<Row> months = RowsOf("gregorian_months.txt"), weekdays = RowsOf("weekdays.txt");
  ASSERT_EQ(months.size(), 12u);
  ASSERT_EQ(weekdays.size(), 7u);
  for (const Row& row : months) {
    const int month = std::stoi(row[0]);
    ExpectNames(row, 1, [month](const Names& n) { return n.GregorianMonth(std::chrono::month(static_cast<unsigned>(month))); }, row[1]);
  }
  for (const Row& row : weekdays) {
    const int weekday = std::stoi(row[0]);
    ExpectNames(row, 1, [weekday](const Names& n) { return n.Weekday(std::chrono::weekday(static_cast<unsigned>(weekday))); }, row[1]);
  }
}

// Hong Kong writes some names otherwise than Taiwan, and a text that holds them keeps the form
// of each usage.
TEST(Names, HongKongUsage) {
  const Names hongKong(Script::Traditional, TraditionalStandard::HongKong);
  EXPECT_EQ(hongKong.Of(Festival::NoTobaccoDay), "世界無煙日");
  EXPECT_EQ(hongKong.Of(Festival::HealthDay), "世界衞生日");
  EXPECT_EQ(hongKong.Of(Festival::SpringFestival), "春節");
  EXPECT_EQ(hongKong.Text("5月31日是世界无烟日").value(), "5月31日是世界無煙日");
  EXPECT_EQ(AllScripts().Traditional.Text("5月31日是世界无烟日").value(), "5月31日是世界無菸日");
  EXPECT_EQ(AllScripts().Traditional.Text("世界湿地日").value(), "世界濕地日");
}

TEST(Names, DatesAndYears) {
  const Scripts& s = AllScripts();
  const LunarDate date{2024, 1, false, 1, 29};
  EXPECT_EQ(s.Simplified.LunarDateText(date), "甲辰年正月初一");
  EXPECT_EQ(s.Traditional.LunarDateText(LunarDate{2024, 12, false, 8, 30}), "甲辰年臘月初八");
  EXPECT_EQ(s.English.LunarDateText(date), "Month 1, Day 1, Jiachen 甲辰 (Year of the Dragon)");
  EXPECT_EQ(s.Simplified.ZodiacYear(2030), "庚戌狗");
  EXPECT_EQ(s.English.ZodiacYear(2030), "Gengxu 庚戌, Year of the Dog");
  EXPECT_EQ(s.Traditional.ZodiacYear(2029), "己酉雞");
  EXPECT_EQ(s.Simplified.Weekday(std::chrono::Sunday), "星期日");
  EXPECT_EQ(s.English.GregorianMonth(std::chrono::September), "September");
  EXPECT_EQ(s.Traditional.Text("阳历农历转换").value(), "陽曆農曆轉換");
}

// The Traditional names come from tables converted once: each is what the conversion of its
// Simplified name gives, in its own form where it has one (as Text keeps it), for both usages.
// Copies of a Names share the tables and give the same names. (The holidays and regions, whose
// governments' own forms Text does not keep, are checked against their published names.)
TEST(Names, TraditionalNamesAreTheConversionsOfTheSimplifiedOnes) {
  using namespace std::chrono;
  const Names simplified;
  const Names taiwan(Script::Traditional, TraditionalStandard::Taiwan);
  const Names hongKong(Script::Traditional, TraditionalStandard::HongKong);
  const Names copy = hongKong;
  for (const Names* names : {&taiwan, &hongKong, &copy}) {
    const auto expect = [&](const std::string& simplifiedName, const std::string& traditionalName) {
      EXPECT_EQ(traditionalName, names->Text(simplifiedName).value()) << simplifiedName;
    };
    for (int i = 0; i < 24; ++i) expect(simplified.Of(static_cast<SolarTerm>(i)), names->Of(static_cast<SolarTerm>(i)));
    for (int i = 0; i < FestivalCount; ++i) expect(simplified.Of(static_cast<Festival>(i)), names->Of(static_cast<Festival>(i)));
    for (int i = 0; i < 12; ++i) expect(simplified.Of(static_cast<StarSign>(i)), names->Of(static_cast<StarSign>(i)));
    for (int i = 0; i < 4; ++i) expect(simplified.Of(static_cast<MoonPhase>(i)), names->Of(static_cast<MoonPhase>(i)));
    for (int i = 0; i < 9; ++i) expect(simplified.Of(static_cast<NinePeriod>(i)), names->Of(static_cast<NinePeriod>(i)));
    for (int i = 0; i < 3; ++i) expect(simplified.Of(static_cast<DogPeriod>(i)), names->Of(static_cast<DogPeriod>(i)));
    for (int i = 0; i < 3; ++i) expect(simplified.Of(static_cast<PlumRain>(i)), names->Of(static_cast<PlumRain>(i)));
    for (int i = 0; i < 8; ++i) {
      expect(simplified.Of(static_cast<TraditionalDay>(i)), names->Of(static_cast<TraditionalDay>(i)));
    }
    for (int i = 0; i < 24; ++i) {
      for (int place = 1; place <= 3; ++place) {
        const Pentad pentad{static_cast<SolarTerm>(i), place};
        expect(simplified.Of(pentad), names->Of(pentad));
      }
    }
    for (int i = 0; i < 10; ++i) expect(simplified.Stem(i).value(), names->Stem(i).value());
    for (int i = 0; i < 12; ++i) expect(simplified.Branch(i).value(), names->Branch(i).value());
    for (int i = 0; i < 12; ++i) expect(simplified.Animal(i).value(), names->Animal(i).value());
    for (unsigned m = 1; m <= 12; ++m) expect(simplified.GregorianMonth(month(m)), names->GregorianMonth(month(m)));
    for (unsigned d = 0; d < 7; ++d) {
      expect(simplified.Weekday(weekday(d)), names->Weekday(weekday(d)));
      expect(simplified.WeekdayShort(weekday(d)), names->WeekdayShort(weekday(d)));
    }
    for (int m = 1; m <= 12; ++m) {
      expect(simplified.LunarMonthStem(m).value(), names->LunarMonthStem(m).value());
      for (const bool leap : {false, true}) expect(simplified.LunarMonth(m, leap).value(), names->LunarMonth(m, leap).value());
    }
    for (int d = 1; d <= 30; ++d) expect(simplified.LunarDay(d).value(), names->LunarDay(d).value());
    for (int y = 2020; y < 2032; ++y) {
      const LunarDate date{y, 1 + y % 12, y % 3 == 0, 1 + y % 30, 30};
      expect(simplified.LunarDateText(date), names->LunarDateText(date));
      expect(simplified.ZodiacYear(y), names->ZodiacYear(y));
    }
    expect(simplified.PeriodDayText(PeriodDay<DogPeriod>{DogPeriod::First, 7}),
           names->PeriodDayText(PeriodDay<DogPeriod>{DogPeriod::First, 7}));
  }
}

// Text that is no UTF-8 never reaches the character conversion, which reads past the end of
// it: an error value in every script, never an exception or a read out of bounds.
TEST(Names, TextThatIsNoUtf8IsRefused) {
  const Scripts& s = AllScripts();
  const Names hongKong(Script::Traditional, TraditionalStandard::HongKong);
  const std::string leadBytes(31, '\xe4');
  for (const std::string& bad : {std::string("\xe4\xb8"), std::string("\xf0\x9f\x98"), std::string("\xff\xfe"),
                                std::string("农历\xc3"), leadBytes + "\xe4\xb8", std::string("\xed\xa0\x80"),
                                std::string("\xc0\xaf")}) {
    for (const Names* names : {&s.Simplified, &s.Traditional, &s.English, &hongKong}) {
      const Result<std::string> text = names->Text(bad);
      ASSERT_FALSE(text.ok()) << testing::PrintToString(bad);
      EXPECT_EQ(text.error().Code, ErrorCode::InvalidText);
    }
  }
  EXPECT_EQ(s.Traditional.Text("").value(), "");
  EXPECT_EQ(s.Traditional.Text("丑时 \xf0\x9f\x90\x89").value(), "丑時 \xf0\x9f\x90\x89");
}

// A number outside its range is an error value naming the number given; a value of a type that
// names nothing has the empty name. Nothing throws.
TEST(Names, IndicesOutsideTheirTablesFail) {
  const Names names;
  struct Case {
    Result<std::string> Text;
    ErrorCode Code;
    const char* Named;
  };
  const Case cases[] = {
      {names.LunarMonth(13, false), ErrorCode::InvalidMonth, "lunar month 13 "},
      {names.LunarMonthStem(0), ErrorCode::InvalidMonth, "lunar month 0 "},
      {names.LunarDay(31), ErrorCode::InvalidDay, "lunar day 31 "},
      {names.LunarDay(0), ErrorCode::InvalidDay, "lunar day 0 "},
      {names.Stem(10), ErrorCode::OutOfRange, "stem 10 "},
      {names.Branch(-1), ErrorCode::OutOfRange, "branch -1 "},
      {names.Animal(12), ErrorCode::OutOfRange, "branch 12 "},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(c.Text.ok()) << c.Named;
    EXPECT_EQ(c.Text.error().Code, c.Code) << c.Named;
    EXPECT_NE(c.Text.error().Message.find(c.Named), std::string::npos) << c.Text.error().Message;
  }
  EXPECT_EQ(names.Stem(10).error().First, 0);
  EXPECT_EQ(names.Stem(10).error().Last, 9);
  const Names traditional(Script::Traditional);
  for (const Names* n : {&names, &traditional, &AllScripts().English}) {
    EXPECT_EQ(n->Of(static_cast<Festival>(100)), "");
    EXPECT_EQ(n->Of(static_cast<SolarTerm>(-1)), "");
    EXPECT_EQ(n->Of(static_cast<StarSign>(12)), "");
    EXPECT_EQ(n->GregorianMonth(std::chrono::month(13)), "");
    EXPECT_EQ(n->Weekday(std::chrono::weekday(8)), "");
    EXPECT_EQ(n->MonthDayText(LunarMonthDay{13, false, 1}), "");
    EXPECT_EQ(n->LunarDateText(LunarDate{2024, 1, false, 31, 30}), "");
  }
  EXPECT_STREQ(IdOf(static_cast<Festival>(100)), "");
  EXPECT_STREQ(IdOf(static_cast<Region>(4)), "");
  EXPECT_EQ(IdOf(HolidayItem{Holiday::NationalDay, static_cast<Holiday>(99)}), "");
}

// The identifier of every value of every kind is the one published in identifiers.txt, and the
// file names every value: an identifier that changed, or a value without one, fails here.
TEST(Identifiers, AreThePublishedOnes) {
  const std::map<std::string, std::pair<int, std::function<std::string(int)>>> kinds = {
      {"term", {24, [](int i) { return IdOf(static_cast<SolarTerm>(i)); }}},
      {"festival", {FestivalCount, [](int i) { return IdOf(static_cast<Festival>(i)); }}},
      {"holiday", {8, [](int i) { return IdOf(static_cast<Holiday>(i)); }}},
      {"moon", {4, [](int i) { return IdOf(static_cast<MoonPhase>(i)); }}},
      {"nine", {9, [](int i) { return IdOf(static_cast<NinePeriod>(i)); }}},
      {"dog", {3, [](int i) { return IdOf(static_cast<DogPeriod>(i)); }}},
      {"plum", {3, [](int i) { return IdOf(static_cast<PlumRain>(i)); }}},
      {"traditional", {8, [](int i) { return IdOf(static_cast<TraditionalDay>(i)); }}},
      {"daykind", {3, [](int i) { return IdOf(static_cast<DayKind>(i)); }}},
  };
  std::map<std::string, int> rows;
  for (const Row& row : RowsOf("identifiers.txt")) {
    ASSERT_EQ(row.size(), 3u);
    const auto kind = kinds.find(row[0]);
    ASSERT_NE(kind, kinds.end()) << row[0];
    const int index = std::stoi(row[1]);
    EXPECT_EQ(index, rows[row[0]]++) << row[0] << " " << row[2] << ": the rows of a kind run in order";
    EXPECT_EQ(kind->second.second(index), row[2]) << row[0] << " " << index;
  }
  for (const auto& [name, kind] : kinds) EXPECT_EQ(rows[name], kind.first) << name;
  // Past the last value of each kind: the empty identifier, never an exception.
  EXPECT_STREQ(IdOf(static_cast<Festival>(FestivalCount)), "");
  EXPECT_STREQ(IdOf(static_cast<SolarTerm>(24)), "");
  EXPECT_STREQ(IdOf(static_cast<TraditionalDay>(-1)), "");
  EXPECT_STREQ(IdOf(static_cast<MoonPhase>(4)), "");
}

bool IsIdentifier(const std::string& id) {
  if (id.empty() || id[0] < 'a' || id[0] > 'z') return false;
  return std::all_of(id.begin(), id.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Identifiers are lowerCamelCase ASCII, and one identifies an entry of a year's festival list
// whatever its kind: no two festivals, terms, 数九 or 伏 periods, plum-rain or traditional days
// share one. The 72 pentads are their terms' identifiers and places.
TEST(Identifiers, AreAsciiAndUniqueAcrossTheListsKinds) {
  std::map<std::string, std::string> listed;  // id -> what it names
  const auto add = [&](const std::string& id, const std::string& name) {
    EXPECT_TRUE(IsIdentifier(id)) << id;
    const auto [at, added] = listed.emplace(id, name);
    EXPECT_TRUE(added) << id << " names both " << at->second << " and " << name;
  };
  const Names names;
  for (int i = 0; i < 24; ++i) add(IdOf(static_cast<SolarTerm>(i)), names.Of(static_cast<SolarTerm>(i)));
  for (int i = 0; i < FestivalCount; ++i) add(IdOf(static_cast<Festival>(i)), names.Of(static_cast<Festival>(i)));
  for (int i = 0; i < 9; ++i) add(IdOf(static_cast<NinePeriod>(i)), names.Of(static_cast<NinePeriod>(i)));
  for (int i = 0; i < 3; ++i) add(IdOf(static_cast<DogPeriod>(i)), names.Of(static_cast<DogPeriod>(i)));
  for (int i = 0; i < 3; ++i) add(IdOf(static_cast<PlumRain>(i)), names.Of(static_cast<PlumRain>(i)));
  for (int i = 0; i < 8; ++i) add(IdOf(static_cast<TraditionalDay>(i)), names.Of(static_cast<TraditionalDay>(i)));
  for (int i = 0; i < 4; ++i) add(IdOf(static_cast<MoonPhase>(i)), names.Of(static_cast<MoonPhase>(i)));

  std::set<std::string> holidays, pentads;
  for (int i = 0; i < 8; ++i) holidays.insert(IdOf(static_cast<Holiday>(i)));
  EXPECT_EQ(holidays.size(), 8u);
  for (const std::string& id : holidays) EXPECT_TRUE(IsIdentifier(id)) << id;
  for (int term = 0; term < 24; ++term) {
    for (int place = 1; place <= 3; ++place) {
      const std::string id = IdOf(Pentad{static_cast<SolarTerm>(term), place});
      EXPECT_TRUE(IsIdentifier(id)) << id;
      EXPECT_EQ(id, IdOf(static_cast<SolarTerm>(term)) + std::to_string(place));
      pentads.insert(id);
    }
  }
  EXPECT_EQ(pentads.size(), 72u);
  EXPECT_EQ(IdOf(Pentad{SolarTerm::LiChun, 1}), "startOfSpring1");
  EXPECT_EQ(IdOf(Pentad{SolarTerm::LiChun, 4}), "");
  EXPECT_EQ(IdOf(Pentad{SolarTerm::LiChun, 0}), "");
}

// A notice's item of two holidays: both identifiers in the notice's order.
TEST(Identifiers, OfHolidayItems) {
  EXPECT_EQ(IdOf(HolidayItem{Holiday::SpringFestival, std::nullopt}), "springFestival");
  EXPECT_EQ(IdOf(HolidayItem{Holiday::MidAutumn, Holiday::NationalDay}), "midAutumn+nationalDay");
  EXPECT_EQ(IdOf(HolidayItem{Holiday::NationalDay, Holiday::MidAutumn}), "nationalDay+midAutumn");
}

// Characters of a UTF-8 text.
std::size_t CharactersOf(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

// The byte formats that take these names in GB2312 line their columns up by byte position: every
// character must be one double-byte GB2312 character, every solar term four bytes.
TEST(Names, EveryCharacterIsOneDoubleByteGb2312Character) {
  TextConverter toGb(TextEncoding::Utf8, TextEncoding::Gb2312);
  const Names names;
  const auto check = [&toGb](const std::string& text, std::size_t chars) {
    EXPECT_EQ(CharactersOf(text), chars) << text;
    const std::string gb = toGb.Convert(text);
    EXPECT_EQ(gb.size(), 2 * chars) << text;
    for (unsigned char c : gb) EXPECT_TRUE(c >= 0xA1 && c <= 0xFE) << text;
  };
  for (int i = 0; i < 10; ++i) check(names.Stem(i).value(), 1);
  for (int i = 0; i < 12; ++i) check(names.Branch(i).value(), 1);
  for (int i = 0; i < 12; ++i) check(names.Animal(i).value(), 1);
  for (int i = 1; i <= 12; ++i) check(names.LunarMonthStem(i).value(), 1);
  for (int day = 1; day <= 30; ++day) check(names.LunarDay(day).value(), day == 20 ? 1 : 2);
  for (int term = 0; term < 24; ++term) check(names.Of(static_cast<SolarTerm>(term)), 2);
  // 戌 is D0 E7 and 廿 is D8 A5 in GB2312.
  EXPECT_EQ(Utf8ToGb2312(names.Branch(10).value()), "\xD0\xE7");
  EXPECT_EQ(Utf8ToGb2312(names.LunarDay(20).value()), "\xD8\xA5");
}

}  // namespace
}  // namespace nongli
