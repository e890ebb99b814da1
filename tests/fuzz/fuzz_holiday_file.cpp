// The holiday-file reader on any bytes. It never crashes; its faults are at most
// MaxFaultsPerFile and one TooManyFaults, each with its fields filled and a message that is
// printable UTF-8; every year it takes holds printable text and days of the year and the
// December before, in order, and the workday answers on those days agree with one another.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nongli/holidays.h>
#include <nongli/names.h>

namespace {

using namespace nongli;

void Require(bool holds) {
  if (!holds) std::abort();
}

// Well-formed UTF-8 (no overlong form, surrogate or code point beyond U+10FFFF) without C0 or
// C1 controls or DEL, the tab allowed when `tab`: checked here on its own, not with the
// library's helper.
bool Printable(std::string_view text, bool tab) {
  for (size_t i = 0; i < text.size();) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
      if ((lead < 0x20 && !(tab && lead == '\t')) || lead == 0x7F) return false;
      ++i;
      continue;
    }
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC2 || lead > 0xF4 || i + length > text.size()) return false;
    uint32_t point = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      if ((byte(i + k) & 0xC0) != 0x80) return false;
      point = point << 6 | (byte(i + k) & 0x3F);
    }
    const uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF) || point <= 0x9F) return false;
    i += length;
  }
  return true;
}

void CheckFaults(const std::vector<Error>& faults, const std::string& name) {
  Require(faults.size() <= MaxFaultsPerFile + 1);
  for (size_t i = 0; i < faults.size(); ++i) {
    const Error& fault = faults[i];
    Require(fault.Code == ErrorCode::BadHolidayFile);
    Require(fault.File == name);
    Require(fault.Line >= 1);
    Require(fault.Message.starts_with(name + ":" + std::to_string(fault.Line) + ": "));
    Require(Printable(fault.Message, false));
    Require(fault.Text.size() <= MaxFaultTextBytes + std::string_view("…").size());
    Require(fault.Year == 0 || (fault.Year >= FirstCivilYear && fault.Year <= LastCivilYear));
    Require((fault.Fault == FileFault::TooManyFaults) == (i == MaxFaultsPerFile));
    Require(fault.Fault != FileFault::YearInTwoFiles && fault.OtherFile.empty());
  }
}

// A year the text defined: its texts and days, and the answers on them.
void CheckYear(const HolidayCalendar& calendar, const HolidayYear& year) {
  Require(!year.Notices.empty() && year.Notices.size() <= MaxNoticesPerYear);
  for (const HolidayNotice& notice : year.Notices) {
    Require(Printable(notice.Title, true) && Printable(notice.Number, true) && Printable(notice.Issued, true) &&
            Printable(notice.Source, true));
  }
  const int32_t before = year.Year == 1 ? -1 : year.Year - 1;
  for (size_t i = 0; i < year.Days.size(); ++i) {
    const ArrangedDay& day = year.Days[i];
    Require(day.Date.ok());
    Require(day.Date.Year == year.Year || (day.Date.Year == before && day.Date.Month == 12));
    if (i > 0) Require(ToDays(year.Days[i - 1].Date).value() < ToDays(day.Date).value());
    const DayStatus status = calendar.StatusOf(day.Date).value();
    Require(status.Known);
    // A December day may be arranged by the next year's notice too, which has the last word.
    const int32_t next = year.Year == -1 ? 1 : year.Year + 1;
    if (day.Date.Year != year.Year || day.Date.Month != 12 || !calendar.Knows(next)) {
      Require(status.Kind == day.Kind && status.Workday == (day.Kind == DayKind::MakeUpWorkday));
    }
  }
  // The count of a stretch is the sum of its days, and a step of that many lands at its end.
  const CivilDate first = year.Days.empty() ? CivilDate{year.Year, 1, 1} : year.Days.front().Date;
  const sys_days start = ToDays(first).value();
  int64_t workdays = 0;
  for (int i = 1; i <= 40; ++i) {
    const sys_days day = start + std::chrono::days{i};
    const CivilDate date = CivilDateOf(day);
    if (date.Year > LastCivilYear) break;
    const bool workday = calendar.StatusOf(date).value().Workday;
    workdays += workday;
    Require(calendar.CountWorkdays(CivilDateOf(start + std::chrono::days{1}), date).value().Workdays == workdays);
    if (workday) {
      Require(calendar.AddWorkdays(first, workdays).value().Date == date);
      // Back as many: at the start or before it, or before the range when it has too few.
      const Result<WorkdayStep> back = calendar.AddWorkdays(date, -workdays);
      if (back.ok()) {
        Require(ToDays(back.value().Date).value() <= start);
      } else {
        Require(back.error().Code == ErrorCode::OutOfRange &&
                calendar.CountWorkdays({FirstCivilYear, 1, 1}, first).value().Workdays == 0);
      }
    }
  }
  for (const int64_t n : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), int64_t{-1'000'000'000}}) {
    Require(calendar.AddWorkdays(first, n).error().Code == ErrorCode::OutOfRange);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string name = "fuzz.txt";
  // The shipped years of each region, read once: a copy costs far less than reading them. A
  // text that names a region goes to that region's calendar, any other to the mainland's.
  static const HolidayCalendar shipped[] = {HolidayCalendar(Region::MainlandChina), HolidayCalendar(Region::Taiwan),
                                            HolidayCalendar(Region::HongKong), HolidayCalendar(Region::Macao)};
  std::size_t region = 0;
  for (std::size_t r = 1; r < 4; ++r) {
    if (text.starts_with(std::string("region: ") + IdOf(Regions[r]))) region = r;
  }
  HolidayCalendar calendar = shipped[region];
  CheckFaults(calendar.AddText(text, name), name);
  int checked = 0;
  for (const int32_t number : calendar.KnownYears()) {
    const HolidayYear year = calendar.YearOf(number).value();
    if (year.File != name) continue;
    CheckYear(calendar, year);
    if (++checked == 4) break;
  }
  return 0;
}
