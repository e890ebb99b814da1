#include "nongli/holidays.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

#include "base/day_count.h"
#include "holidays/calendar_data.h"
#include "holidays/day_range.h"
#include "holidays/holiday_file.h"
#include "holidays/shipped_holidays.h"
#include "holidays/statutory.h"
#include "holidays/user_files.h"

namespace nongli::inline v2 {
namespace {

bool IsWeekend(sys_days day) {
  const std::chrono::weekday weekday{day};
  return weekday == std::chrono::Saturday || weekday == std::chrono::Sunday;
}

constexpr size_t YearsInRange = LastCivilYear - FirstCivilYear + 1;
size_t YearIndex(int32_t year) { return static_cast<size_t>(year - FirstCivilYear); }

// The years of one folder's files. A year whose section is in two files is dropped at once, so
// that the years held never exceed one of each, whatever the files repeat.
class FolderYears {
 public:
  void Add(HolidayFileContents contents, FileFaults& faults) {
    const size_t file = files_.size();
    files_.push_back(faults.File());
    for (const SectionLine& section : contents.Sections) {
      const auto [year, first] = years_.try_emplace(section.Year, Year{file, std::nullopt, false});
      if (first) continue;
      faults.Add(FileFault::YearInTwoFiles, section.Line, "[" + std::to_string(section.Year) + "]", section.Year,
                 files_[year->second.File]);
      year->second.Faulty = true;
      year->second.Held.reset();
    }
    for (int32_t year : contents.FaultyYears) years_.at(year).Faulty = true;
    for (HolidayYear& year : contents.Years) {
      Year& held = years_.at(year.Year);
      if (!held.Faulty) held.Held = std::move(year);
    }
  }

  std::vector<int32_t> FaultyYears() const {
    std::vector<int32_t> faulty;
    for (const auto& [number, year] : years_) {
      if (year.Faulty) faulty.push_back(number);
    }
    return faulty;
  }

  std::vector<HolidayYear> TakeYears() {
    std::vector<HolidayYear> taken;
    for (auto& [number, year] : years_) {
      if (year.Held) taken.push_back(std::move(*year.Held));
    }
    return taken;
  }

 private:
  struct Year {
    size_t File;                      // of its first section
    std::optional<HolidayYear> Held;  // while it has no fault
    bool Faulty;
  };
  std::vector<std::string> files_;
  std::unordered_map<int32_t, Year> years_;
};

}  // namespace

HolidayCalendar::HolidayCalendar() : HolidayCalendar(Region::MainlandChina) {}

HolidayCalendar::HolidayCalendar(Region region) : data_(std::make_unique<Data>()) {
  data_->Area = region;
  const ShippedHolidays shippedFile = ShippedHolidaysOf(region);
  FileFaults faults{std::string(shippedFile.Name)};
  HolidayFileContents shipped = ReadHolidayFile(shippedFile.Text, faults);
  for (HolidayYear& year : shipped.Years) year.File.clear();
  if (shipped.Area == region) data_->Years = std::move(shipped.Years);
  if (region == Region::MainlandChina) data_->Statutory = std::make_shared<StatutoryYears>();
  Index();
}

HolidayCalendar::~HolidayCalendar() = default;
HolidayCalendar::HolidayCalendar(const HolidayCalendar& other)
    : data_(other.data_ ? std::make_unique<Data>(*other.data_) : nullptr) {}
HolidayCalendar& HolidayCalendar::operator=(const HolidayCalendar& other) {
  if (this != &other) data_ = other.data_ ? std::make_unique<Data>(*other.data_) : nullptr;
  return *this;
}
HolidayCalendar::HolidayCalendar(HolidayCalendar&& other) noexcept = default;
HolidayCalendar& HolidayCalendar::operator=(HolidayCalendar&& other) noexcept = default;

Region HolidayCalendar::region() const { return data_->Area; }

UserHolidays HolidayCalendar::WithUserYears() { return WithUserYears(Region::MainlandChina); }

UserHolidays HolidayCalendar::WithUserYears(Region region) {
  UserHolidays user{HolidayCalendar(region), {}};
  HolidayCalendar& calendar = user.Calendar;
  std::vector<Error>& faults = user.Faults;
  std::set<FileIdentity> read;
  for (const std::string& folder : HolidayFolders(faults)) {
    FolderYears years;
    for (const std::string& path : HolidayFilesIn(folder, faults)) {
      FileText file = ReadHolidayFileText(path);
      if (file.Fault) {
        faults.push_back(HolidayFileError(*file.Fault, path));
        continue;
      }
      // A file of two names (a link) is read under the first.
      if (!read.insert(file.Identity).second) continue;
      FileFaults fileFaults(path);
      HolidayFileContents contents = ReadHolidayFile(file.Text, fileFaults);
      // Another region's file is for another calendar: read for its faults, nothing taken.
      if (contents.Area == region) years.Add(std::move(contents), fileFaults);
      for (Error& fault : fileFaults.Take()) faults.push_back(std::move(fault));
    }
    calendar.Replace(years.TakeYears(), years.FaultyYears());
  }
  // With no file, the shipped calendar as it is: a month view pays nothing for the search.
  if (!read.empty()) calendar.Index();
  return user;
}

std::vector<Error> HolidayCalendar::AddText(std::string_view text, const std::string& name) {
  FileFaults faults(name);
  HolidayFileContents contents = ReadHolidayFile(text, faults);
  if (contents.Area == data_->Area) {
    Replace(std::move(contents.Years), contents.FaultyYears);
    Index();
  }
  return faults.Take();
}

std::vector<Error> HolidayCalendar::AddFile(const std::string& path) {
  const FileText file = ReadHolidayFileText(path);
  if (file.Fault) return {HolidayFileError(*file.Fault, path)};
  return AddText(file.Text, path);
}

void HolidayCalendar::Replace(std::vector<HolidayYear> years, const std::vector<int32_t>& faulty) {
  std::vector<bool> gone(YearsInRange, false);
  for (int32_t year : faulty) gone[YearIndex(year)] = true;
  for (const HolidayYear& year : years) gone[YearIndex(year.Year)] = true;
  std::erase_if(data_->Years, [&gone](const HolidayYear& held) { return gone[YearIndex(held.Year)]; });
  data_->Years.insert(data_->Years.end(), std::make_move_iterator(years.begin()), std::make_move_iterator(years.end()));
  std::sort(data_->Years.begin(), data_->Years.end(), [](const HolidayYear& a, const HolidayYear& b) { return a.Year < b.Year; });
}

void HolidayCalendar::Index() {
  data_->Days.clear();
  for (const HolidayYear& year : data_->Years) {
    for (const ArrangedDay& day : year.Days) data_->Days.push_back({DaysOf(day.Date), day.Kind, day.Item});
  }
  // A day that two years' notices arrange (a December workday) keeps the later notice's word.
  std::stable_sort(data_->Days.begin(), data_->Days.end(), [](const Data::Day& a, const Data::Day& b) { return a.Date < b.Date; });
  const auto last = std::unique(data_->Days.rbegin(), data_->Days.rend(), [](const Data::Day& a, const Data::Day& b) { return a.Date == b.Date; });
  data_->Days.erase(data_->Days.begin(), last.base());
}

const HolidayYear* HolidayCalendar::SectionOf(int32_t year) const {
  const auto held = std::lower_bound(data_->Years.begin(), data_->Years.end(), year,
                                     [](const HolidayYear& a, int32_t b) { return a.Year < b; });
  return held != data_->Years.end() && held->Year == year ? &*held : nullptr;
}

bool HolidayCalendar::Knows(int32_t year) const {
  const HolidayYear* section = SectionOf(year);
  return section != nullptr && section->Published();
}

std::vector<int32_t> HolidayCalendar::KnownYears() const {
  std::vector<int32_t> known;
  for (const HolidayYear& year : data_->Years) {
    if (year.Published()) known.push_back(year.Year);
  }
  return known;
}

bool HolidayCalendar::LawGoverns(int32_t year) const {
  return data_->Statutory != nullptr && year >= FirstStatutoryYear && year <= LastCivilYear;
}

bool HolidayCalendar::ComputesStatutoryDays(int32_t year) const { return LawGoverns(year) && SectionOf(year) == nullptr; }

bool HolidayCalendar::HasStatutoryDays(int32_t year) const {
  const HolidayYear* section = SectionOf(year);
  return section != nullptr ? !section->Published() : LawGoverns(year);
}

Result<HolidayYear> HolidayCalendar::YearOf(int32_t year) const {
  if (const HolidayYear* section = SectionOf(year)) {
    HolidayYear found = *section;
    if (!found.Law && data_->Area == Region::MainlandChina) found.Law = LawOfYear(year);
    return found;
  }
  if (ComputesStatutoryDays(year)) {
    HolidayYear statutory;
    statutory.Year = year;
    statutory.Area = data_->Area;
    statutory.Law = LawOfYear(year);
    statutory.Days = data_->Statutory->Of(year);
    return statutory;
  }
  Error error;
  error.Code = ErrorCode::NoArrangement;
  error.Message = "no published arrangement for " + std::to_string(year);
  error.Year = year;
  const std::vector<int32_t> known = KnownYears();
  if (!known.empty()) {
    error.First = known.front();
    error.Last = known.back();
  }
  return error;
}

DayStatus HolidayCalendar::StatusOfDay(sys_days day, int32_t year) const {
  DayStatus status;
  const auto found = std::lower_bound(data_->Days.begin(), data_->Days.end(), day, [](const Data::Day& a, sys_days b) { return a.Date < b; });
  if (found != data_->Days.end() && found->Date == day) {
    status.Kind = found->Kind;
    status.Item = found->Item;
    status.Workday = found->Kind == DayKind::MakeUpWorkday;
    status.Known = found->Kind != DayKind::StatutoryDayOff;
    return status;
  }
  status.Workday = !IsWeekend(day);
  const HolidayYear* section = SectionOf(year);
  status.Known = section != nullptr && section->Published();
  if (section == nullptr && LawGoverns(year)) {
    const CivilDate date = CivilDateOf(day);
    for (const ArrangedDay& statutory : data_->Statutory->Of(year)) {
      if (statutory.Date != date) continue;
      status.Kind = DayKind::StatutoryDayOff;
      status.Item = statutory.Item;
      status.Workday = false;
      break;
    }
  }
  return status;
}

Result<DayStatus> HolidayCalendar::StatusOf(const CivilDate& date) const {
  const Result<sys_days> day = DayInRange(date);
  if (!day) return day.error();
  return StatusOfDay(*day, date.Year);
}

}  // namespace nongli::inline v2
