// nongli holidays [YEAR]: a year's arrangement of days off and make-up workdays;
// nongli workday DATE [±N]: whether a date is a workday, or the date N workdays away;
// nongli workdays FROM TO: how many workdays lie from FROM to TO, both included.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "view/day_count.h"
#include "view/message.h"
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
int WeekdayOf(const CivilDate& date) { return static_cast<int>(std::chrono::weekday{view::DaysOf(date)}.c_encoding()); }

// 2024-02-04 星期日; 2024-02-04 Sun
std::string DateWithWeekday(const CivilDate& date, const CalendarTexts& texts) {
  // The weekday goes out through the caller's texts while the date stays ISO, so only the second
  // half of the result changes with the language.
  return IsoDateText(date) + " " + texts.Weekday(WeekdayOf(date));
}

// The days of one item, the consecutive ones as ranges: 2024-02-10..2024-02-17.
std::string Runs(const std::vector<CivilDate>& dates, const CalendarTexts& texts) {
  // Joins neighbours in list order and never sorts, so the dates must come in ascending order for
  // a run to be found whole. ByItem keeps the order of the year's days. An empty list gives "".
  std::string text;
  for (std::size_t i = 0; i < dates.size();) {
    // j runs ahead to the last day of the run that starts at i. For eight days from 2024-02-10 to
    // 2024-02-17, j goes from 0 to 7, the text is a range, and i goes on at 8. A day that stands
    // alone leaves j equal to i and is written with its weekday instead.
    std::size_t j = i;
    while (j + 1 < dates.size() && view::DaysOf(dates[j + 1]) == view::DaysOf(dates[j]) + std::chrono::days{1}) ++j;
    const std::string run = j == i ? DateWithWeekday(dates[i], texts) : IsoDateText(dates[i]) + ".." + IsoDateText(dates[j]);
    // The separator goes through the voice, so a language can use its own list mark. The text so
    // far is the first argument, which makes the list grow from the left.
    text = text.empty() ? run : texts.voice().SayFor("list", "%1$s, %2$s", {text, run});
    i = j + 1;
  }
  return text;
}

// Pads by width on the screen rather than by bytes, since a Chinese character takes several bytes
// and two columns. In a column of 16, a name 4 wide gets 12 blanks, while one 20 wide gets 2
// instead of -4, which would turn into a huge length in the cast to size_t.
std::string Padded(const std::string& text, int columns) {
  // Two blanks at least between a name longer than its column and what follows.
  return text + std::string(static_cast<std::size_t>(std::max(2, columns - view::DisplayWidth(text))), ' ');
}

// The items of a year in the order of their first day off, with their days.
struct ItemDays {
  // Off takes the days of every kind but make-up workdays, statutory days off included. An entry
  // is made only when a day of its item turns up, so at least one of the two lists holds a date.
  HolidayItem Item;
  std::vector<CivilDate> Off, Work;
};

// Groups the year's days by item in one pass, then sorts the groups. Days of one item need not
// stand together in the year's list, and within a group they keep the order they had there.
std::vector<ItemDays> ByItem(const HolidayYear& year) {
  std::vector<ItemDays> items;
  for (const ArrangedDay& day : year.Days) {
    auto found = std::find_if(items.begin(), items.end(), [&](const ItemDays& i) { return i.Item == day.Item; });
    if (found == items.end()) {
      items.push_back({day.Item, {}, {}});
      // push_back may move the whole vector, which leaves the old iterator invalid, so found is
      // taken anew from the end.
      found = items.end() - 1;
    }
    (day.Kind == DayKind::MakeUpWorkday ? found->Work : found->Off).push_back(day.Date);
  }
  // An item with make-up workdays alone is placed by the first of those. Work.front() is reached
  // only when Off is empty, and then Work holds the date that created the entry. Items that start
  // on the same day stay in the order they first turned up.
  std::stable_sort(items.begin(), items.end(), [](const ItemDays& a, const ItemDays& b) {
    const auto first = [](const ItemDays& i) { return view::DaysOf(i.Off.empty() ? i.Work.front() : i.Off.front()); };
    return first(a) < first(b);
  });
  return items;
}

// Further than any two days of the calendar lie apart in workdays.
constexpr int64_t MostWorkdays = 1000000;

// +N, -N or N workdays.
int64_t ParseOffset(const std::string& text) {
  // The view is cut down as the sign is read, while text stays whole for the error message.
  std::string_view digits = text;
  bool negative = false;
  // The sign is taken off here because from_chars accepts no leading plus.
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  int64_t n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // A sign alone leaves digits empty; "5x" stops before the end; a number too big for 64 bits sets
  // error. Each is refused, as is anything above MostWorkdays.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || n > MostWorkdays) {
    // The limit is spelled out in the message, so a change to MostWorkdays has to be made here and
    // in its translations too.
    throw UsageError(Say("%1$s: not a number of workdays; write +N or -N, N up to 1000000", {view::Quoted(text)}), true);
  }
  return negative ? -n : n;
}

// Gives an empty array, not null, when no year is unknown, so a reader can loop over it without a
// test.
Json UnknownYearsJson(const std::vector<int32_t>& years) {
  Json list = Json::array();
  for (int32_t year : years) list.push_back(year);
  return list;
}

// A note on the years an answer passed without a published arrangement: those with statutory
// days counted them; the others counted every weekday.
void NoteUnknownYears(const std::vector<int32_t>& years, const HolidayCalendar& holidays, const CalendarTexts& texts,
                      Output& out) {
  // Each year lands in exactly one of the two lists, so an answer that passes years of both sorts
  // gets two notes, and one that passes none gets no note at all.
  std::vector<int32_t> statutory, plain;
  for (int32_t year : years) (holidays.HasStatutoryDays(year) ? statutory : plain).push_back(year);
  const Voice& voice = texts.voice();
  if (!statutory.empty()) {
    out.Line(voice.Say("Note: no published arrangement for %1$s; its statutory days off are counted, its make-up workdays are not known",
                       {YearRunsText(statutory, voice)}));
  }
  if (!plain.empty()) {
    out.Line(voice.Say("Note: no published arrangement for %1$s; weekdays counted as workdays there", {YearRunsText(plain, voice)}));
  }
}

// The year a one- or two-digit year most likely stands for: 26 for 2026, 99 for 1999.
std::optional<int32_t> FourDigitYear(const std::string& text, int32_t year) {
  // Goes by the text as typed, not by the number: "26" qualifies, "0026" does not, as whoever
  // writes four digits means that year. A sign is no digit, so "-5" gets no suggestion either.
  if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // In 2026 the century is 2000, and years up to twenty ahead stay in it: 46 gives 2046, but 47
  // would give 2047 and becomes 1947.
  const int32_t thisYear = TodayCivilDate().Year, century = thisYear - thisYear % 100;
  const int32_t near = century + year;
  return near > thisYear + 20 ? near - 100 : near;
}

// A notice's number or date, where the copy read gave one.
std::string NoticeField(const std::string& value, const Voice& voice) {
  // Only the word "unknown" is replaced. An empty value comes back empty, so a caller that may
  // hold one has to test for it first.
  return value == "unknown" ? voice.Tr("not given") : value;
}

// null where the copy read did not give it: never "unknown" or "" for a reader to test for.
Json NoticeFieldJson(const std::string& value) {
  return value.empty() || value == "unknown" ? Json(nullptr) : Json(value);
}

// The law as the notices are given: its fields null where the copy read did not give them.
Json LawJson(const std::optional<HolidayLaw>& law) {
  // A year without a law gives null for the whole object. With one, the title is written as it
  // stands, and each of the other fields may be null by itself.
  if (!law) return nullptr;
  return {{"title", law->Title},
          {"documentNumber", NoticeFieldJson(law->Number)},
          {"signed", NoticeFieldJson(law->Signed)},
          {"inForce", NoticeFieldJson(law->InForce)},
          {"source", NoticeFieldJson(law->Source)}};
}

}  // namespace

int RunHolidays(const Options& options, const Context& context, Output& out) {
  const CalendarTexts& texts = context.Texts;
  if (options.Arguments.size() > 1) throw UsageError(Say("holidays takes at most one year"), true);
  // Without an argument the current year is taken; a given one is parsed against CalendarYears.
  const int32_t year =
      options.Arguments.empty() ? TodayCivilDate().Year : ParseYear(options.Arguments[0], CalendarYears);
  const HolidayCalendar& holidays = context.HolidaysAsked();
  const Result<HolidayYear> arranged = holidays.YearOf(year);
  // The JSON has the same keys for a year without data: "known" is false, "law" null, and the
  // notices and days are empty arrays. A year with statutory days alone also has "known" false,
  // but its days are filled in.
  if (options.Json) {
    Json json = {{"year", year},
                 {"region", IdOf(holidays.region())},
                 {"known", arranged.ok() && arranged->Published()},
                 {"notices", Json::array()},
                 {"law", arranged ? LawJson(arranged->Law) : Json(nullptr)},
                 {"days", Json::array()}};
    if (arranged) {
      for (const HolidayNotice& notice : arranged->Notices) {
        // The notice's own words, the same in every language. "number" is a month's elsewhere.
        json["notices"].push_back({{"title", notice.Title},
                                   {"documentNumber", NoticeFieldJson(notice.Number)},
                                   {"issued", NoticeFieldJson(notice.Issued)},
                                   {"source", NoticeFieldJson(notice.Source)}});
      }
      for (const ArrangedDay& day : arranged->Days) {
        json["days"].push_back({{"date", IsoDateText(day.Date)},
                                {"weekday", WeekdayOf(day.Date)},
                                {"kind", IdOf(day.Kind)},
                                {"holiday", NamedJson(day.Item, texts)}});
      }
    }
    WriteJson(json, out);
    // The exit code tells whether there was anything to show, not whether an arrangement was
    // published: a year with statutory days alone ends with 0 although "known" is false.
    return arranged.ok() ? 0 : 1;
  }
  const Voice& voice = texts.voice();
  const std::string region = voice.names().Of(holidays.region());
  if (!arranged) {
    std::string line = voice.SayFor("region", "%1$s: %2$s", {region, UnknownYearText(year, holidays, voice)});
    // A suggestion is made only for a year the user typed; the current year, taken by default, is
    // no slip of the fingers.
    const std::optional<int32_t> meant = options.Arguments.empty() ? std::nullopt : FourDigitYear(options.Arguments[0], year);
    // The other year is offered only if the calendar has something for it, so the hint does not
    // lead to a second failure.
    if (meant && holidays.YearOf(*meant)) line = voice.Say("%1$s; did you mean %2$s?", {line, std::to_string(*meant)});
    out.Line(line);
    return 1;
  }
  out.Line(voice.Say("Public holidays of %1$s in %2$s", {std::to_string(year), region}));
  for (const HolidayNotice& notice : arranged->Notices) {
    // A user's file may hold any text: a control character is shown, never sent to the terminal.
    out.Line(voice.Say("%1$s (%2$s, %3$s)", {view::Printable(notice.Title), view::Printable(NoticeField(notice.Number, voice)),
                                             view::Printable(NoticeField(notice.Issued, voice))}));
  }
  // Not published but arranged means that the days come from the law. The reader is told so first,
  // then the law is named as the heading of the days listed below.
  if (!arranged->Published()) {
    out.Line(UnknownYearText(year, holidays, voice));
    if (arranged->Law) {
      const HolidayLaw& law = *arranged->Law;
      // NoticeField leaves an empty number empty, which would print as a gap between the brackets,
      // so that case is caught before it.
      const std::string number = law.Number.empty() ? voice.Tr("not given") : NoticeField(law.Number, voice);
      // "unknown" is folded into the empty string here, so that the choice of heading below has
      // one test to make for a missing signing date.
      const std::string title = view::Printable(law.Title), signedOn = law.Signed == "unknown" ? "" : law.Signed;
      // The date the law came into force is preferred; the signing date is the second choice, and
      // with neither the heading carries the number alone.
      if (!law.InForce.empty()) {
        out.Line(voice.Say("The statutory days off of %1$s (%2$s, in force from %3$s):", {title, view::Printable(number), law.InForce}));
      } else if (!signedOn.empty()) {
        out.Line(voice.Say("The statutory days off of %1$s (%2$s, %3$s):", {title, view::Printable(number), view::Printable(signedOn)}));
      } else {
        out.Line(voice.Say("The statutory days off of %1$s (%2$s):", {title, view::Printable(number)}));
      }
    }
  }
  // English names are longer: their column is wider.
  const int nameColumns = voice.English() ? 38 : 16;
  for (const ItemDays& item : ByItem(*arranged)) {
    std::string days;
    // Either half may be missing: an item can have days off without make-up workdays, or the
    // reverse. The count is of single days, so one range of eight days says 8.
    if (!item.Off.empty()) {
      const int64_t count = static_cast<int64_t>(item.Off.size());
      days = voice.SayN("off %1$s (%2$s day)", "off %1$s (%2$s days)", count, {Runs(item.Off, texts), std::to_string(count)});
    }
    if (!item.Work.empty()) {
      const std::string work = voice.Say("workday %1$s", {Runs(item.Work, texts)});
      days = days.empty() ? work : voice.SayFor("holiday days", "%1$s; %2$s", {days, work});
    }
    out.Line(Padded(texts.Name().Of(item.Item), nameColumns) + days);
  }
  return 0;
}

// The way for commands that cannot answer without holidays to get the calendar: with no region
// chosen it throws a usage error instead of returning one. The ics command goes through it as well
// when holidays are asked for.
const HolidayCalendar& Context::HolidaysAsked() const {
  if (!HolidayRegion) throw UsageError(Say("--region=none shows no holidays; name a region: cn, tw, hk or mo"), true);
  return Holidays();
}

// Both forms take one path: a date alone is a step of 0 workdays, and what is reported is the day
// that step ends on.
int RunWorkday(const Options& options, const Context& context, Output& out) {
  const CalendarTexts& texts = context.Texts;
  const auto& args = options.Arguments;
  if (args.empty() || args.size() > 2) throw UsageError(Say("workday takes a date and, if wanted, +N or -N workdays"), true);
  const CivilDate from = ParseDateOrThrow(args[0]);
  const HolidayCalendar& holidays = context.HolidaysAsked();
  // Kept apart from the offset, since an explicit +0 is still a step: its answer names the
  // starting date and carries "from", "offset" and "unknownYears".
  const bool stepping = args.size() == 2;
  const int64_t offset = stepping ? ParseOffset(args[1]) : 0;
  // The wording carries the direction, so the number is shown without its sign: -3 reads as 3
  // workdays before the date.
  const std::string count = std::to_string(offset < 0 ? -offset : offset);
  const WorkdayStep step = Checked(holidays.AddWorkdays(from, offset),
                                   offset < 0 ? SayN("%1$s workday before %2$s", "%1$s workdays before %2$s", offset, {count, IsoDateText(from)})
                                              : SayN("%1$s workday after %2$s", "%1$s workdays after %2$s", offset, {count, IsoDateText(from)}));
  const DayStatus status = holidays.StatusOf(step.Date).value();
  if (options.Json) {
    // "dayOff" and "makeUpWorkday" are drawn from the kind of day, and "workday" from the status
    // itself, so a new DayKind has to be considered for both comparisons.
    Json json = {{"date", IsoDateText(step.Date)},
                 {"weekday", WeekdayOf(step.Date)},
                 {"workday", status.Workday},
                 {"region", IdOf(holidays.region())},
                 {"kind", IdOf(status.Kind)},
                 {"holiday", status.Item ? NamedJson(*status.Item, texts) : Json(nullptr)},
                 {"dayOff", status.Kind == DayKind::DayOff || status.Kind == DayKind::StatutoryDayOff},
                 {"makeUpWorkday", status.Kind == DayKind::MakeUpWorkday},
                 {"known", status.Known}};
    if (stepping) {
      json["from"] = IsoDateText(from);
      json["offset"] = offset;  // "workdays" counts workdays in workdays' answer
      json["unknownYears"] = UnknownYearsJson(step.UnknownYears);
    }
    WriteJson(json, out);
    return 0;
  }
  const Voice& voice = texts.voice();
  const std::string line = HolidayLine(status, step.Date.Year, holidays, voice);
  if (stepping) {
    const std::string date = DateWithWeekday(step.Date, texts);
    out.Line(offset < 0 ? voice.SayN("%1$s: %2$s workday before %3$s  %4$s", "%1$s: %2$s workdays before %3$s  %4$s", offset,
                                     {date, count, IsoDateText(from), line})
                        : voice.SayN("%1$s: %2$s workday after %3$s  %4$s", "%1$s: %2$s workdays after %3$s  %4$s", offset,
                                     {date, count, IsoDateText(from), line}));
    NoteUnknownYears(step.UnknownYears, holidays, texts, out);
  } else {
    out.Line(DateWithWeekday(step.Date, texts) + "  " + line);
  }
  return 0;
}

int RunWorkdays(const Options& options, const Context& context, Output& out) {
  const CalendarTexts& texts = context.Texts;
  const auto& args = options.Arguments;
  if (args.size() != 2) throw UsageError(Say("workdays takes two dates, FROM and TO"), true);
  const CivilDate from = ParseDateOrThrow(args[0]), to = ParseDateOrThrow(args[1]);
  // Only a strictly earlier TO is refused. FROM and TO may be the same day, which counts as one
  // calendar day.
  if (view::DaysOf(to) < view::DaysOf(from)) throw UsageError(Say("%1$s comes before %2$s; give FROM first", {IsoDateText(to), IsoDateText(from)}), true);
  const HolidayCalendar& holidays = context.HolidaysAsked();
  const WorkdayCount count = Checked(holidays.CountWorkdays(from, to),
                                     Say("%1$s..%2$s", {IsoDateText(from), IsoDateText(to)}));
  if (options.Json) {
    // "known" is false as soon as one year in the span lacks a published arrangement, even if the
    // rest have one. Both ends count in "calendarDays": 2024-02-10 to 2024-02-17 lie 7 apart and
    // give 8.
    WriteJson({{"from", IsoDateText(from)},
               {"to", IsoDateText(to)},
               {"region", IdOf(holidays.region())},
               {"workdays", count.Workdays},
               {"calendarDays", (view::DaysOf(to) - view::DaysOf(from)).count() + 1},
               {"known", count.UnknownYears.empty()},
               {"unknownYears", UnknownYearsJson(count.UnknownYears)}},
              out);
    return 0;
  }
  const std::string days = std::to_string((view::DaysOf(to) - view::DaysOf(from)).count() + 1);
  out.Line(texts.voice().SayN("%1$s workday from %2$s to %3$s (%4$s days, both ends included)",
                              "%1$s workdays from %2$s to %3$s (%4$s days, both ends included)", count.Workdays,
                              {std::to_string(count.Workdays), IsoDateText(from), IsoDateText(to), days}));
  // The notes follow the answer as lines of their own; the JSON form says the same through
  // "unknownYears".
  NoteUnknownYears(count.UnknownYears, holidays, texts, out);
  return 0;
}

}  // namespace nongli::cli
