#include "cli/calendar_writer.h"

#include <libical/ical.h>
#include <nongli/version.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include "view/day_count.h"

namespace nongli::cli {
namespace {

constexpr const char* UidDomain = "@nongli.calendar";
constexpr std::string_view CalendarEnd = "END:VCALENDAR\r\n";
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view Fold = "\r\n ";
// Octets of a physical line, without its CR LF (RFC 5545, 3.1).
constexpr std::size_t MaxLineOctets = 75;

struct ComponentDeleter {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// iCalendar dates are Gregorian: a civil date before 1582-10-15 (Julian) is moved to its
// proleptic Gregorian name. Dates before AD 1 have none.
std::optional<icaltimetype> AllDay(const CivilDate& date) {
  const std::chrono::year_month_day gregorian{view::DaysOf(date)};
  if (static_cast<int>(gregorian.year()) < 1) return std::nullopt;
  icaltimetype time = icaltime_null_date();
  time.year = static_cast<int>(gregorian.year());
  time.month = static_cast<int>(static_cast<unsigned>(gregorian.month()));
  time.day = static_cast<int>(static_cast<unsigned>(gregorian.day()));
  time.is_date = 1;
  return time;
}

std::string TextOf(icalcomponent* component) {
  char* text = icalcomponent_as_ical_string_r(component);
  std::string result(text);
  std::free(text);
  return RefoldedLines(result);
}

Component NewEvent(std::time_t stamp, const std::string& uid, const std::string& summary,
                   const std::string& description) {
  Component event(icalcomponent_new(ICAL_VEVENT_COMPONENT));
  icalcomponent_add_property(event.get(), icalproperty_new_uid((uid + UidDomain).c_str()));
  icalcomponent_add_property(
      event.get(), icalproperty_new_dtstamp(icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone())));
  icalcomponent_add_property(event.get(), icalproperty_new_summary(summary.c_str()));
  if (!description.empty()) icalcomponent_add_property(event.get(), icalproperty_new_description(description.c_str()));
  return event;
}

// Where libical 3.0 ends the physical line that starts at `start` of a long content line: after
// the last ';', ':' or space among its first 74 octets, else before the last character that
// starts there. libical looks at the line with its CR LF after it, so the end it picks may fall
// on or between them.
std::size_t LibicalLineEnd(std::string_view line, std::size_t start) {
  const auto octet = [line](std::size_t at) -> unsigned char {
    if (at < line.size()) return static_cast<unsigned char>(line[at]);
    return at == line.size() ? '\r' : '\n';
  };
  for (std::size_t at = start + MaxLineOctets - 2; at > start; --at) {
    const unsigned char c = octet(at);
    if (c == ';' || c == ':' || c == ' ') return at + 1;
  }
  for (std::size_t at = start + MaxLineOctets - 1; at > start; --at) {
    const unsigned char c = octet(at);
    if (c < 0x80 || c >= 0xC0) return at;  // ASCII or the first octet of a sequence
  }
  return start + MaxLineOctets - 1;
}

// One content line, without its CR LF, as physical lines: broken where libical breaks it, except
// that the CR LF stays whole and no empty line follows the text. Where libical would split them,
// the rest of the line is at most 74 octets, which fit on one physical line.
void AppendFolded(std::string_view line, std::string& out) {
  std::size_t start = 0;
  // libical writes the rest whole when it is shorter than 75 octets with its CR LF.
  while (line.size() - start + LineEnd.size() >= MaxLineOctets) {
    const std::size_t end = LibicalLineEnd(line, start);
    if (end >= line.size()) break;
    out.append(line.substr(start, end - start)).append(Fold);
    start = end;
  }
  out.append(line.substr(start)).append(LineEnd);
}

}  // namespace

std::string RefoldedLines(std::string_view text) {
  // Unfolded: libical folds with CR LF SPACE only, and a text value holds no CR, so every CR LF
  // SPACE is a fold, the broken ones too ("\r" "\r\n " "\n" and "\r\n " "\r\n").
  std::string unfolded;
  unfolded.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t fold = text.find(Fold, at);
    unfolded.append(text.substr(at, fold - at));
    if (fold == std::string_view::npos) break;
    at = fold + Fold.size();
  }
  std::string folded;
  folded.reserve(unfolded.size() + unfolded.size() / 32);
  const std::string_view lines = unfolded;
  for (std::size_t at = 0; at < lines.size();) {
    const std::size_t end = std::min(lines.find(LineEnd, at), lines.size());
    AppendFolded(lines.substr(at, end - at), folded);
    at = end + LineEnd.size();
  }
  return folded;
}

CalendarWriter::CalendarWriter(Output& out) : out_(out), stamp_(std::time(nullptr)) {
  const Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//nongli//nongli " NONGLI_VERSION_STRING "//ZH"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
  // The calendar so far, less the end that Finish writes. libical writes a component the same
  // whether it stands alone or inside a calendar, so the text is the one a whole calendar gives.
  std::string head = TextOf(calendar.get());
  if (head.ends_with(CalendarEnd)) head.resize(head.size() - CalendarEnd.size());
  out_.Raw(head);
}

void CalendarWriter::AllDayEvent(const std::string& uid, const std::string& summary, const CivilDate& date,
                                 const std::string& description) {
  const std::optional<icaltimetype> start = AllDay(date);
  if (!start) return;
  const Component event = NewEvent(stamp_, uid, summary, description);
  icalcomponent_add_property(event.get(), icalproperty_new_dtstart(*start));
  icalcomponent_add_property(event.get(), icalproperty_new_dtend(icaltime_add(*start, icaldurationtype_from_int(86400))));
  icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  out_.Raw(TextOf(event.get()));
}

void CalendarWriter::TimedEvent(const std::string& uid, const std::string& summary, const CivilMoment& moment,
                                const std::string& description) {
  if (!AllDay(moment.Date())) return;
  const time_t instant = static_cast<time_t>(moment.Utc().time_since_epoch().count());
  const icaltimetype start = icaltime_from_timet_with_zone(instant, 0, icaltimezone_get_utc_timezone());
  const Component event = NewEvent(stamp_, uid, summary, description);
  icalcomponent_add_property(event.get(), icalproperty_new_dtstart(start));
  icalcomponent_add_property(event.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  out_.Raw(TextOf(event.get()));
}

void CalendarWriter::Finish() { out_.Raw(CalendarEnd); }

}  // namespace nongli::cli
