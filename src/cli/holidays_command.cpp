// nongli holidays [YEAR]: a year's arrangement of days off and make-up workdays;
// nongli workday DATE [±N]: whether a date is a workday, or the date N workdays away;
// nongli workdays FROM TO: how many workdays lie from FROM to TO, both included.
#include <charconv>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "view/messages.h"
#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json.h"
#include "cli/json_writer.h"
#include "cli/today.h"
#include "view/holiday_text.h"
#include "view/quoted.h"

namespace nongli::cli {
namespace {

// 0 for Sunday.
int WeekdayOf(const CivilDate& date) { return static_cast<int>(std::chrono::weekday{ToDays(date)}.c_encoding()); }

// 2024-02-04 星期日; 2024-02-04 Sun
std::string DateWithWeekday(const CivilDate& date, const CalendarTexts& texts) {
  return IsoDateText(date) + " " + texts.Weekday(WeekdayOf(date));
}

// The days of one item, the consecutive ones as ranges: 2024-02-10..2024-02-17.
std::string Runs(const std::vector<CivilDate>& dates, const CalendarTexts& texts) {
  std::string text;
  for (std::size_t i = 0; i < dates.size();) {
    std::size_t j = i;
    while (j + 1 < dates.size() && ToDays(dates[j + 1]) == ToDays(dates[j]) + std::chrono::days{1}) ++j;
    if (!text.empty()) text += texts.English() ? ", " : "、";
    text += j == i ? DateWithWeekday(dates[i], texts) : IsoDateText(dates[i]) + ".." + IsoDateText(dates[j]);
    i = j + 1;
  }
  return text;
}

std::string Padded(const std::string& text, int columns) {
  return text + std::string(static_cast<std::size_t>(std::max(0, columns - view::DisplayWidth(text))), ' ');
}

// The items of a year in the order of their first day off, with their days.
struct ItemDays {
  HolidayItem Item;
  std::vector<CivilDate> Off, Work;
};

std::vector<ItemDays> ByItem(const HolidayYear& year) {
  std::vector<ItemDays> items;
  for (const ArrangedDay& day : year.Days) {
    auto found = std::find_if(items.begin(), items.end(), [&](const ItemDays& i) { return i.Item == day.Item; });
    if (found == items.end()) {
      items.push_back({day.Item, {}, {}});
      found = items.end() - 1;
    }
    (day.Kind == DayKind::DayOff ? found->Off : found->Work).push_back(day.Date);
  }
  std::stable_sort(items.begin(), items.end(), [](const ItemDays& a, const ItemDays& b) {
    const auto first = [](const ItemDays& i) { return ToDays(i.Off.empty() ? i.Work.front() : i.Off.front()); };
    return first(a) < first(b);
  });
  return items;
}

// +N, -N or N workdays.
int64_t ParseOffset(const std::string& text) {
  std::string_view digits = text;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  int64_t n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || n > 1000000) {
    throw UsageError(Say("%1$s: not a number of workdays; write +N or -N, N up to 1000000", {view::Quoted(text)}), true);
  }
  return negative ? -n : n;
}

Json UnknownYearsJson(const std::vector<int32_t>& years) {
  Json list = Json::array();
  for (int32_t year : years) list.push_back(year);
  return list;
}

// A note on the years an answer passed without an arrangement.
void NoteUnknownYears(const std::vector<int32_t>& years, const CalendarTexts& texts, Output& out) {
  if (years.empty()) return;
  std::string list;
  for (int32_t year : years) list += (list.empty() ? "" : ", ") + std::to_string(year);
  out.Line(texts.English() ? "Note: no published arrangement for " + list + "; weekdays counted as workdays there"
                           : "注意：" + list + "年的节假日安排尚未公布，其中的星期一至五按工作日计");
}

}  // namespace

int RunHolidays(const Options& options, const Context& context, Output& out) {
  const CalendarTexts& texts = context.Texts;
  if (options.Arguments.size() > 1) throw UsageError(Tr("holidays takes at most one year"), true);
  const int32_t year =
      options.Arguments.empty() ? TodayCivilDate().Year : ParseYear(options.Arguments[0], N_("the holiday list"));
  const Result<HolidayYear> arranged = context.Holidays().YearOf(year);
  if (options.Json) {
    Json json = {{"year", year}, {"known", arranged.ok()}, {"notices", Json::array()}, {"days", Json::array()}};
    if (arranged) {
      for (const HolidayNotice& notice : arranged->Notices) {
        json["notices"].push_back(
            {{"title", notice.Title}, {"number", notice.Number}, {"issued", notice.Issued}, {"source", notice.Source}});
      }
      for (const ArrangedDay& day : arranged->Days) {
        Json item = {{"date", IsoDateText(day.Date)},
                     {"weekday", WeekdayOf(day.Date)},
                     {"kind", DayKindName(day.Kind)},
                     {"holiday", Names().Of(day.Item)}};
        AddTranslation(item, context, {{"holiday", Names().Of(day.Item), texts.Name().Of(day.Item)}});
        json["days"].push_back(std::move(item));
      }
    }
    WriteJson(json, out);
    return arranged.ok() ? 0 : 1;
  }
  if (!arranged) {
    out.Line(NoArrangementText(year, texts.Name()));
    return 1;
  }
  out.Line(texts.English() ? "Public holidays of " + std::to_string(year) : std::to_string(year) + "年节假日安排");
  for (const HolidayNotice& notice : arranged->Notices) {
    out.Line(notice.Title + (texts.English() ? " (" : "（") + notice.Number + (texts.English() ? ", " : "，") +
             notice.Issued + (texts.English() ? ")" : "）"));
  }
  for (const ItemDays& item : ByItem(*arranged)) {
    std::string line = Padded(texts.Name().Of(item.Item), texts.English() ? 38 : 16);
    if (!item.Off.empty()) {
      line += (texts.English() ? "off " : "休 ") + Runs(item.Off, texts) +
              (texts.English() ? " (" + std::to_string(item.Off.size()) + (item.Off.size() == 1 ? " day)" : " days)")
                               : "（" + std::to_string(item.Off.size()) + "天）");
    }
    if (!item.Work.empty()) {
      line += (item.Off.empty() ? "" : texts.English() ? "; " : "  ") + std::string(texts.English() ? "workday " : "班 ") +
              Runs(item.Work, texts);
    }
    out.Line(line);
  }
  return 0;
}

int RunWorkday(const Options& options, const Context& context, Output& out) {
  const CalendarTexts& texts = context.Texts;
  const auto& args = options.Arguments;
  if (args.empty() || args.size() > 2) throw UsageError(Tr("workday takes a date and, if wanted, +N or -N workdays"), true);
  const CivilDate from = ParseDateOrThrow(args[0]);
  const HolidayCalendar& holidays = context.Holidays();
  const bool stepping = args.size() == 2;
  const int64_t offset = stepping ? ParseOffset(args[1]) : 0;
  const WorkdayStep step = holidays.AddWorkdays(from, offset).value();
  const DayStatus status = holidays.StatusOf(step.Date).value();
  if (options.Json) {
    Json json = {{"date", IsoDateText(step.Date)},
                 {"weekday", WeekdayOf(step.Date)},
                 {"workday", status.Workday},
                 {"holiday", status.Item ? Json(Names().Of(*status.Item)) : Json(nullptr)},
                 {"dayOff", status.Kind == DayKind::DayOff},
                 {"makeUpWorkday", status.Kind == DayKind::MakeUpWorkday},
                 {"known", status.Known}};
    if (stepping) {
      json["from"] = IsoDateText(from);
      json["workdays"] = offset;
      json["unknownYears"] = UnknownYearsJson(step.UnknownYears);
    }
    if (status.Item) AddTranslation(json, context, {{"holiday", Names().Of(*status.Item), texts.Name().Of(*status.Item)}});
    WriteJson(json, out);
    return 0;
  }
  const std::string line = HolidayLine(status, step.Date.Year, texts.Name());
  if (stepping) {
    const std::string count = std::to_string(offset < 0 ? -offset : offset);
    if (texts.English()) {
      out.Line(DateWithWeekday(step.Date, texts) + ": " + count + (offset == 1 || offset == -1 ? " workday " : " workdays ") +
               (offset < 0 ? "before " : "after ") + IsoDateText(from) + "  " + line);
    } else {
      out.Line(DateWithWeekday(step.Date, texts) + "：" + IsoDateText(from) + (offset < 0 ? "前" : "后") + "第" + count +
               "个工作日  " + line);
    }
    NoteUnknownYears(step.UnknownYears, texts, out);
  } else {
    out.Line(DateWithWeekday(step.Date, texts) + "  " + line);
  }
  return 0;
}

int RunWorkdays(const Options& options, const Context& context, Output& out) {
  const CalendarTexts& texts = context.Texts;
  const auto& args = options.Arguments;
  if (args.size() != 2) throw UsageError(Tr("workdays takes two dates, FROM and TO"), true);
  const CivilDate from = ParseDateOrThrow(args[0]), to = ParseDateOrThrow(args[1]);
  if (ToDays(to) < ToDays(from)) throw UsageError(Say("%1$s comes before %2$s; give FROM first", {IsoDateText(to), IsoDateText(from)}), true);
  const WorkdayCount count = context.Holidays().CountWorkdays(from, to).value();
  if (options.Json) {
    WriteJson({{"from", IsoDateText(from)},
               {"to", IsoDateText(to)},
               {"workdays", count.Workdays},
               {"days", (ToDays(to) - ToDays(from)).count() + 1},
               {"known", count.UnknownYears.empty()},
               {"unknownYears", UnknownYearsJson(count.UnknownYears)}},
              out);
    return 0;
  }
  const std::string days = std::to_string((ToDays(to) - ToDays(from)).count() + 1);
  if (texts.English()) {
    out.Line(std::to_string(count.Workdays) + " workdays from " + IsoDateText(from) + " to " + IsoDateText(to) + " (" +
             days + " days, both ends included)");
  } else {
    out.Line(IsoDateText(from) + "至" + IsoDateText(to) + "（含首尾，共" + days + "天）有" + std::to_string(count.Workdays) +
             "个工作日");
  }
  NoteUnknownYears(count.UnknownYears, texts, out);
  return 0;
}

}  // namespace nongli::cli
