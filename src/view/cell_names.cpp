#include "view/cell_names.h"

#include <array>
#include <string_view>

namespace nongli {
namespace {

// A word in the Chinese scripts: Simplified, and Traditional as Taiwan and Hong Kong write it.
struct Word {
  std::string_view Simplified, Taiwan, HongKong;
};

std::string In(const Word& word, const Names& names) {
  if (names.script() != Script::Traditional) return std::string(word.Simplified);
  return std::string(names.standard() == TraditionalStandard::HongKong ? word.HongKong : word.Taiwan);
}

// The festivals whose full name does not fit a cell of three characters, and the form the cell
// shows; in Traditional characters as OpenCC converts them, but where Taiwan or Hong Kong writes
// them otherwise (無菸日, 衞生日).
struct ShortName {
  Festival Of;
  Word Text;
};
constexpr std::array<ShortName, 46> ShortNames = {{
    {Festival::NewYearsDay, {"元旦节", "元旦節", "元旦節"}},
    {Festival::WetlandsDay, {"湿地日", "濕地日", "濕地日"}},
    {Festival::MeteorologyDay, {"气象节", "氣象節", "氣象節"}},
    {Festival::EarCareDay, {"爱耳日", "愛耳日", "愛耳日"}},
    {Festival::WomensDay, {"妇女节", "婦女節", "婦女節"}},
    {Festival::PoliceDay, {"警察日", "警察日", "警察日"}},
    {Festival::ConsumerRightsDay, {"消费节", "消費節", "消費節"}},
    {Festival::ForestsDay, {"森林日", "森林日", "森林日"}},
    {Festival::WaterDay, {"水日", "水日", "水日"}},
    {Festival::MeteorologicalDay, {"气象日", "氣象日", "氣象日"}},
    {Festival::HealthDay, {"卫生日", "衛生日", "衞生日"}},
    {Festival::EarthDay, {"地球日", "地球日", "地球日"}},
    {Festival::LabourDay, {"劳动节", "勞動節", "勞動節"}},
    {Festival::YouthDay, {"青年节", "青年節", "青年節"}},
    {Festival::RedCrossDay, {"红十字", "紅十字", "紅十字"}},
    {Festival::NursesDay, {"护士节", "護士節", "護士節"}},
    {Festival::FamiliesDay, {"家庭日", "家庭日", "家庭日"}},
    {Festival::TelecommunicationDay, {"电信日", "電信日", "電信日"}},
    {Festival::MuseumDay, {"博物馆", "博物館", "博物館"}},
    {Festival::HelpingTheDisabledDay, {"助残日", "助殘日", "助殘日"}},
    {Festival::MilkDay, {"牛奶日", "牛奶日", "牛奶日"}},
    {Festival::NoTobaccoDay, {"无烟日", "無菸日", "無煙日"}},
    {Festival::ChildrensDay, {"儿童节", "兒童節", "兒童節"}},
    {Festival::EnvironmentDay, {"环境日", "環境日", "環境日"}},
    {Festival::EyeCareDay, {"爱眼日", "愛眼日", "愛眼日"}},
    {Festival::OlympicDay, {"体育日", "體育日", "體育日"}},
    {Festival::LandDay, {"土地日", "土地日", "土地日"}},
    {Festival::AntiDrugDay, {"反毒品", "反毒品", "反毒品"}},
    {Festival::PartyFoundingDay, {"建党节", "建黨節", "建黨節"}},
    {Festival::PopulationDay, {"人口日", "人口日", "人口日"}},
    {Festival::ArmyDay, {"建军节", "建軍節", "建軍節"}},
    {Festival::LiteracyDay, {"扫盲日", "掃盲日", "掃盲日"}},
    {Festival::PeaceDay, {"和平日", "和平日", "和平日"}},
    {Festival::LoveTeethDay, {"爱牙日", "愛牙日", "愛牙日"}},
    {Festival::DeafDay, {"聋人节", "聾人節", "聾人節"}},
    {Festival::TourismDay, {"旅游日", "旅遊日", "旅遊日"}},
    {Festival::AnimalDay, {"动物日", "動物日", "動物日"}},
    {Festival::SeniorCitizensDay, {"老人节", "老人節", "老人節"}},
    {Festival::HabitatDay, {"住房日", "住房日", "住房日"}},
    {Festival::PostDay, {"邮政日", "郵政日", "郵政日"}},
    {Festival::WhiteCaneDay, {"盲人节", "盲人節", "盲人節"}},
    {Festival::FoodDay, {"粮食日", "糧食日", "糧食日"}},
    {Festival::JournalistsDay, {"记者日", "記者日", "記者日"}},
    {Festival::FireSafetyDay, {"消防日", "消防日", "消防日"}},
    {Festival::StudentsDay, {"大学生", "大學生", "大學生"}},
    {Festival::FootballDay, {"足球日", "足球日", "足球日"}},
}};

// A grid column's heading, Sunday first: the same characters in every Chinese script.
constexpr std::array<std::string_view, 7> WeekdayHeadingsChinese = {"日", "一", "二", "三", "四", "五", "六"};
constexpr std::array<std::string_view, 7> WeekdayHeadingsEnglish = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// The words of a month start: the leap mark, the month's, and the size of a month of 29 days
// (小, short) or 30 (大, long).
constexpr Word LeapMark = {"闰", "閏", "閏"};
constexpr Word MonthWord = {"月", "月", "月"};
constexpr std::array<Word, 2> MonthSizes = {{{"小", "小", "小"}, {"大", "大", "大"}}};

}  // namespace

std::string ShortOf(Festival festival, const Names& names) {
  if (names.script() != Script::English) {
    for (const ShortName& name : ShortNames) {
      if (name.Of == festival) return In(name.Text, names);
    }
  }
  return names.Of(festival);
}

std::string LunarDayShort(int day, const Names& names) {
  if (names.script() == Script::English) return day >= 1 && day <= 30 ? std::to_string(day) : std::string();
  return names.LunarDay(day).value_or(std::string());
}

std::string LunarMonthShort(int month, bool leap, const Names& names) {
  if (names.script() != Script::English) return names.LunarMonth(month, leap).value_or(std::string());
  if (month < 1 || month > 12) return std::string();
  return (leap ? "LM" : "M") + std::to_string(month);
}

std::string MonthStart(int month, bool leap, int days, const Names& names) {
  const Result<std::string> stem = names.LunarMonthStem(month);
  if (!stem) return std::string();
  if (names.script() == Script::English) return names.LunarMonth(month, leap).value() + " begins";
  return *stem + In(leap ? LeapMark : MonthWord, names) + In(MonthSizes[days > 29 ? 1 : 0], names);
}

std::string WeekdayHeading(std::chrono::weekday weekday, const Names& names) {
  if (!weekday.ok()) return std::string();
  const auto& headings = names.script() == Script::English ? WeekdayHeadingsEnglish : WeekdayHeadingsChinese;
  return std::string(headings[weekday.c_encoding()]);
}

}  // namespace nongli
