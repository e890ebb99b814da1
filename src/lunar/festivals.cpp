// Gregorian festivals and Western star signs.
#include "lunar/festivals.h"

#include <array>

namespace nongli {
namespace {

// A fixed entry has Weekday 0. A floating entry holds on the given weekday (1 = Sunday)
// of the given week of the month (0 for days 1..7, 1 for 8..14, ...); floating entries come
// last in their month so that they win over a fixed day.
struct FestivalEntry {
  int Month;
  int Day;
  int Weekday;
  int Week;
  std::string_view Name;
};

constexpr std::array<FestivalEntry, 57> FestivalTable = {{
    {1, 1, 0, 0, "元旦节"},
    {2, 2, 0, 0, "湿地日"}, {2, 10, 0, 0, "气象节"}, {2, 14, 0, 0, "情人节"},
    {3, 3, 0, 0, "爱耳日"}, {3, 8, 0, 0, "妇女节"}, {3, 12, 0, 0, "植树节"}, {3, 14, 0, 0, "警察日"},
    {3, 15, 0, 0, "消费节"}, {3, 21, 0, 0, "森林日"}, {3, 22, 0, 0, "水日"}, {3, 23, 0, 0, "气象日"},
    {4, 1, 0, 0, "愚人节"}, {4, 7, 0, 0, "卫生日"}, {4, 22, 0, 0, "地球日"},
    {5, 1, 0, 0, "劳动节"}, {5, 4, 0, 0, "青年节"}, {5, 8, 0, 0, "红十字"}, {5, 12, 0, 0, "护士节"},
    {5, 15, 0, 0, "家庭日"}, {5, 17, 0, 0, "电信日"}, {5, 18, 0, 0, "博物馆"}, {5, 19, 0, 0, "助残日"},
    {5, 23, 0, 0, "牛奶日"}, {5, 31, 0, 0, "无烟日"}, {5, 0, 1, 1, "母亲节"},
    {6, 1, 0, 0, "儿童节"}, {6, 5, 0, 0, "环境日"}, {6, 6, 0, 0, "爱眼日"}, {6, 23, 0, 0, "体育日"},
    {6, 25, 0, 0, "土地日"}, {6, 26, 0, 0, "反毒品"}, {6, 0, 1, 2, "父亲节"},
    {7, 1, 0, 0, "建党节"}, {7, 11, 0, 0, "人口日"},
    {8, 1, 0, 0, "建军节"},
    {9, 8, 0, 0, "扫盲日"}, {9, 10, 0, 0, "教师节"}, {9, 17, 0, 0, "和平日"}, {9, 20, 0, 0, "爱牙日"},
    {9, 22, 0, 0, "聋人节"}, {9, 27, 0, 0, "旅游日"},
    {10, 1, 0, 0, "国庆节"}, {10, 4, 0, 0, "动物日"}, {10, 6, 0, 0, "老人节"}, {10, 7, 0, 0, "住房日"},
    {10, 9, 0, 0, "邮政日"}, {10, 15, 0, 0, "盲人节"}, {10, 16, 0, 0, "粮食日"}, {10, 31, 0, 0, "万圣节"},
    {11, 8, 0, 0, "记者日"}, {11, 9, 0, 0, "消防日"}, {11, 17, 0, 0, "大学生"}, {11, 0, 5, 3, "感恩节"},
    {12, 9, 0, 0, "足球日"}, {12, 24, 0, 0, "平安夜"}, {12, 25, 0, 0, "圣诞节"},
}};

// Month, the last day of the first sign, the first sign, the sign of the later days.
// 23 August, which the two August signs leave open, goes to 处女座.
struct StarSignEntry {
  int Month;
  int LastDayOfFirst;
  std::string_view First;
  std::string_view Second;
};

constexpr std::array<StarSignEntry, 12> StarSignTable = {{
    {1, 19, "摩羯座", "水瓶座"},
    {2, 18, "水瓶座", "双鱼座"},
    {3, 20, "双鱼座", "白羊座"},
    {4, 19, "白羊座", "金牛座"},
    {5, 20, "金牛座", "双子座"},
    {6, 21, "双子座", "巨蟹座"},
    {7, 22, "巨蟹座", "狮子座"},
    {8, 22, "狮子座", "处女座"},
    {9, 22, "处女座", "天秤座"},
    {10, 23, "天秤座", "天蝎座"},
    {11, 21, "天蝎座", "射手座"},
    {12, 21, "射手座", "摩羯座"},
}};

}  // namespace

std::string_view GregorianFestival(GregorianDate date) {
  const int month = MonthOf(date), day = DayOf(date);
  std::string_view result;
  for (const FestivalEntry& entry : FestivalTable) {
    if (entry.Month != month) continue;
    // A floating entry holds on its weekday of its week of the month: days 1..7 are week 0.
    const bool holds = entry.Weekday == 0 ? day == entry.Day
                                          : DayOfWeek(date) == entry.Weekday && (day - 1) / 7 == entry.Week;
    if (holds) result = entry.Name;
  }
  return result;
}

std::string_view StarSign(int month, int day) {
  const StarSignEntry& entry = StarSignTable.at(static_cast<std::size_t>(month - 1));
  return day <= entry.LastDayOfFirst ? entry.First : entry.Second;
}

}  // namespace nongli
