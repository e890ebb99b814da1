// The month model: what each grid position of a month shows, built in the fixed order in
// which the sources overwrite a lunar cell. Both front ends draw from it.
#include "lunar/month_view.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "astro/time.h"
#include "lunar/festivals.h"
#include "lunar/lunar_date.h"
#include "lunar/names.h"
#include "lunar/report.h"
#include "lunar/year_table.h"
#include "rtl/format.h"
#include "rtl/text.h"

namespace nongli {
namespace {

struct LunarFestivalRow {
  const char* Month;
  const char* Day;
  const char* Name;
};

// Tested in this order; a later hit overwrites an earlier one.
constexpr LunarFestivalRow LunarFestivalRows[] = {
    {"五月", "初五", "端午节"},
    {"七月", "初七", "七夕节"},
    {"八月", "十五", "中秋节"},
    {"九月", "初九", "重阳节"},
    {"正月", "十五", "元宵节"},
    {"腊月", "初八", "腊八节"},
    {"腊月", "廿三", "北小年"},
    {"腊月", "廿四", "南小年"},
};

struct FixedTexts {
  std::string SelectedDatePrefix = Gb("选定日期为：");
  std::string FirstDay = Gb("初一");
  std::string FirstMonth = Gb("正月");
  std::string Leap = Gb("闰");
  std::string Eve = Gb("除夕");
  std::string NewYear = Gb("春节");
  struct Festival {
    std::string Month, Day, Name;
  };
  std::vector<Festival> LunarFestivals;

  FixedTexts() {
    for (const LunarFestivalRow& row : LunarFestivalRows) {
      LunarFestivals.push_back({Gb(row.Month), Gb(row.Day), Gb(row.Name)});
    }
  }
};

const FixedTexts& Texts() {
  static const FixedTexts texts;
  return texts;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + IntToStr(value);
}

// A first lunar day shows its month's stem and 月; a leap month shows the stem without 闰.
std::string MonthLabel(const std::string& monthName) {
  const std::string& leap = Texts().Leap;
  return StartsWith(monthName, leap) ? monthName.substr(leap.size()) : monthName;
}

// The name written in front of the first occurrence of the day's date in the report: a
// 4-byte solar-term name when a blank or line feed precedes it, else a 6-byte month text.
// Empty when the date does not occur or the name would start before the text.
std::string ReportMarker(const std::string& report, int year, int month, int day) {
  const std::string key = IntToStr(year) + "-" + TwoDigits(month) + "-" + TwoDigits(day);
  const std::size_t p = report.find(key);  // 0-based: the 1-based position is p + 1
  if (p == std::string::npos) return {};
  if (p >= 7 && (report[p - 7] == ' ' || report[p - 7] == '\n')) return report.substr(p - 6, 4);
  if (p >= 8) return report.substr(p - 8, 6);
  return {};
}

// A report lists the December solar terms of its own year only when that year has 13 lunar
// months; otherwise 大雪 and 冬至 open the next year's report and only there can a December day
// find them. Its first line, with a line feed in front so that its first term name reads like
// any other, serves as a second place to look for solar terms.
std::string NextYearsFirstTerms(int year) {
  std::string next;
  BuildSolarTermReport(year + 1, next);
  return "\n" + next.substr(0, next.find('\n') + 1);
}

bool IsPlainLunarDay(const std::string& text) {
  for (const std::string& name : LunarDayNames()) {
    if (text == name) return true;
  }
  return false;
}

void ResetCells(MonthView& view) {
  for (int k = 1; k <= GridPositions; ++k) {
    MonthCell& cell = view.Cells[k];
    cell = MonthCell{};
    const bool weekend = k % 7 == 0 || k % 7 == 1;  // Saturday and Sunday columns
    cell.DayColor = weekend ? ColorRed : ColorBlack;
    cell.LunarColor = weekend ? ColorRed : ColorLunarText;
  }
}

// One day of the month into position k; x is the shown date.
void DrawDay(MonthView& view, TDateTime x, const std::string& report, const std::string& decemberTerms, int d,
             int k) {
  const FixedTexts& texts = Texts();
  const int Y = view.Year, M = view.Month;
  MonthCell& cell = view.Cells[k];

  const TDateTime cellDate = EncodeDate(Y, M, d);
  cell.DayText = IntToStr(d);
  cell.Day = d;

  const LunarDate L = LunarDateOf(CalendarToJulianDay(Y, M, d));
  if (L.MonthIndex < 0 || L.MonthIndex > 23) throw std::out_of_range("lunar month index out of the table");
  const std::string& monthName = LunarYearTable.MonthName[L.MonthIndex];
  const std::string& dayName = LunarDayNames().at(L.DayIndex);
  cell.LunarText = dayName;

  if (cell.LunarText == texts.FirstDay) {
    cell.LunarText = MonthLabel(monthName);
    cell.LunarColor = ColorRed;
  }

  const std::string festival = GregorianFestival(d, x);
  if (festival.size() > 3) {
    cell.LunarText = festival;
    cell.LunarColor = ColorFestival;
  }

  std::string marker = ReportMarker(report, Y, M, d);
  if (marker.empty() && !decemberTerms.empty()) {
    const std::string term = ReportMarker(decemberTerms, Y, M, d);
    if (term.size() == 4) marker = term;  // solar terms only: month starts keep their label
  }
  if (!marker.empty()) {
    cell.LunarText = marker;
    cell.LunarColor = ColorReport;
  }

  if (StartsWith(cell.LunarText, texts.FirstMonth)) {
    // On the 1st the eve's position holds no day of this month and stays hidden.
    if (k > 1) {
      view.Cells[k - 1].LunarText = texts.Eve;
      view.Cells[k - 1].LunarColor = ColorFuchsia;
    }
    cell.LunarText = texts.NewYear;
    cell.LunarColor = ColorFuchsia;
  }

  for (const FixedTexts::Festival& row : texts.LunarFestivals) {
    if (monthName == row.Month && dayName == row.Day) {
      cell.LunarText = row.Name;
      cell.LunarColor = ColorFuchsia;
    }
  }

  if (d == view.Day) {
    view.SelectedPosition = k;
    view.StarSignText = StarSignOfDay(view.Day, cellDate);
  }
  cell.Visible = true;
}

}  // namespace

MonthView BuildMonthView(TDateTime date) {
  MonthView view;
  view.YearText = IntToStr(YearOf(date));
  view.MonthText = IntToStr(MonthOf(date));

  uint16_t Y = 0, M = 0, D = 0;
  DecodeDate(date, Y, M, D);
  view.Year = Y;
  view.Month = M;
  view.Day = D;

  const LunarDate L = LunarDateOf(CalendarToJulianDay(Y, M, D));
  view.SelectedDateText = Texts().SelectedDatePrefix + DateToStr(date);
  view.LunarDateText = LunarDateText(L);
  view.ZodiacText = ZodiacYearText(L.LunarYear);

  ResetCells(view);

  const TDateTime first = EncodeDate(Y, M, 1);
  view.FirstPosition = DayOfWeek(first);
  view.DaysInMonth = DaysInMonthOf(first);

  std::string report;
  BuildSolarTermReport(Y, report);
  const std::string decemberTerms = M == 12 ? NextYearsFirstTerms(Y) : std::string();

  // The window draws whatever it can: an error while drawing a day ends the month there
  // without a message, and the festival line keeps what it had.
  try {
    for (int d = 1; d <= view.DaysInMonth; ++d) DrawDay(view, date, report, decemberTerms, d, view.FirstPosition + d - 1);
  } catch (const std::exception&) {
    return view;
  }

  const std::string& selected = view.Cells[view.FirstPosition + view.Day - 1].LunarText;
  view.Festival = IsPlainLunarDay(selected) ? std::string() : selected;
  view.Complete = true;
  return view;
}

}  // namespace nongli
