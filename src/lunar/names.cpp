// The names module: every identifier of the calendar in Simplified Chinese, Traditional Chinese
// (OpenCC's conversion of the Simplified names) and English, and the ASCII identifiers of the
// names programs match.
#include "nongli/names.h"

#include <opencc/opencc.h>

#include <cctype>
#include <exception>
#include <string>
#include <unordered_map>

#include "lunar/name_tables.h"
#include "nongli/text.h"

namespace nongli::inline v2 {
namespace {

namespace tables = name_tables;

// The row of an identifier of an enumeration; nullptr for a value cast from an int outside it.
template <class Table, class Enum>
const auto* EntryOf(const Table& table, Enum value) {
  const auto i = static_cast<int>(value);
  return i >= 0 && static_cast<std::size_t>(i) < table.size() ? &table[static_cast<std::size_t>(i)] : nullptr;
}

// The error for an index outside first..last, naming the index given.
Error OutsideRange(ErrorCode code, const char* what, int given, int first, int last) {
  Error error{code, std::string(what) + " " + std::to_string(given) + " does not exist (" + std::to_string(first) +
                        ".." + std::to_string(last) + ")"};
  error.First = first;
  error.Last = last;
  return error;
}

// A pentad's row: the table runs from 立春, the first term of the almanac's year; -1 for a
// place outside 1..3 or a term outside its enumeration.
int PentadIndex(const Pentad& pentad) {
  if (pentad.Number < 1 || pentad.Number > 3 || !EntryOf(tables::SolarTerms, pentad.Term)) return -1;
  const int fromLiChun = (static_cast<int>(pentad.Term) - static_cast<int>(SolarTerm::LiChun) + 24) % 24;
  return fromLiChun * 3 + pentad.Number - 1;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

// OpenCC's converter for Text, and every Simplified name of the tables in the Traditional
// script, converted once when the Names is made: a name then costs a lookup, not a conversion.
// The names are found by the address of their Simplified text, which each table entry owns.
class Names::Converter {
 public:
  explicit Converter(TraditionalStandard standard)
      : standard_(standard), converter_(standard == TraditionalStandard::HongKong ? "s2hk.json" : "s2tw.json") {
    const auto addName = [this](const tables::Name& entry) { Add(entry.Chinese); };
    const auto addIdentified = [this](const tables::IdentifiedName& entry) { Add(entry.Text.Chinese); };
    for (const auto& entry : tables::Stems) addName(entry);
    for (const auto& entry : tables::Branches) addName(entry);
    for (const auto& entry : tables::Animals) addName(entry);
    for (const std::string_view day : tables::LunarDays) Add(day);
    for (const std::string_view stem : tables::LunarMonthStems) Add(stem);
    for (const auto& entry : tables::SolarTerms) addIdentified(entry);
    for (const auto& entry : tables::Festivals) Add(entry.Full.Chinese);
    for (const auto& entry : tables::Holidays) addIdentified(entry);
    for (const auto& entry : tables::Regions) addIdentified(entry);
    for (const auto& entry : tables::DayKinds) addIdentified(entry);
    for (const auto& entry : tables::StarSigns) addName(entry);
    for (const auto& entry : tables::GregorianMonths) addName(entry);
    for (const auto& entry : tables::Weekdays) addName(entry);
    for (const auto& entry : tables::WeekdaysShort) addName(entry);
    for (const auto& entry : tables::MoonPhases) addIdentified(entry);
    for (const auto& entry : tables::NinePeriods) addIdentified(entry);
    for (const auto& entry : tables::DogPeriods) addIdentified(entry);
    for (const auto& entry : tables::PlumRain) addIdentified(entry);
    for (const auto& entry : tables::TraditionalDays) addIdentified(entry);
    for (const auto& entry : tables::Pentads) addName(entry);
    for (const tables::Name* word : {&tables::LeapMark, &tables::MonthWord, &tables::YearWord, &tables::DayOfPeriod.First,
                                     &tables::DayOfPeriod.Second}) {
      addName(*word);
    }
  }

  std::string Convert(std::string_view text) const { return converter_.Convert(std::string(text)); }

  // A name of the tables: its own form for this standard if it has one, else its conversion.
  std::string Of(const tables::Name& entry) const {
    const std::string_view usage = standard_ == TraditionalStandard::HongKong ? entry.HongKong : entry.Taiwan;
    return usage.empty() ? Of(entry.Chinese) : std::string(usage);
  }
  // A Simplified text of the tables (an entry's Chinese, a month's stem, a lunar day). Every
  // one was converted when the Names was made; a table added without its line above would still
  // be converted right, only at OpenCC's cost on every call (bench_names would show it).
  std::string Of(std::string_view tableText) const {
    const auto found = converted_.find(tableText.data());
    return found != converted_.end() ? found->second : Convert(tableText);
  }

 private:
  void Add(std::string_view simplified) {
    if (!simplified.empty()) converted_.emplace(simplified.data(), Convert(simplified));
  }

  TraditionalStandard standard_;
  opencc::SimpleConverter converter_;
  std::unordered_map<const char*, std::string> converted_;
};

std::string Names::In(const tables::Name& entry) const {
  switch (script_) {
    case Script::English: return std::string(entry.English);
    case Script::Simplified: return std::string(entry.Chinese);
    case Script::Traditional: break;
  }
  return converter_->Of(entry);
}

Names::Names(Script script, TraditionalStandard standard) : script_(script), standard_(standard) {
  if (script == Script::Traditional) converter_ = std::make_shared<const Converter>(standard);
}

Names::~Names() = default;
Names::Names(const Names&) = default;
Names& Names::operator=(const Names&) = default;

std::string Names::Converted(std::string_view tableText) const {
  return converter_ ? converter_->Of(tableText) : std::string(tableText);
}

Result<std::string> Names::Text(std::string_view simplified) const {
  // The conversion library reads past the end of text that is no UTF-8: nothing else reaches it.
  if (!IsUtf8(simplified)) return Error{ErrorCode::InvalidText, "the text is not valid UTF-8"};
  if (!converter_) return std::string(simplified);
  std::string text;
  try {
    text = converter_->Convert(simplified);
  } catch (const std::exception& error) {
    return Error{ErrorCode::InvalidText, std::string("the text cannot be converted: ") + error.what()};
  }
  // A name the conversion gets wrong keeps its table form inside any text too (丑, not 醜;
  // 蟄蟲咸俯, not 鹹): the names with a form of their own, wherever the text holds them.
  const auto keepForm = [&](const tables::Name& entry) {
    const std::string_view usage = standard_ == TraditionalStandard::HongKong ? entry.HongKong : entry.Taiwan;
    if (usage.empty() || simplified.find(entry.Chinese) == std::string_view::npos) return;
    const std::string converted = converter_->Convert(entry.Chinese);
    if (converted == usage) return;
    for (std::size_t at = text.find(converted); at != std::string::npos; at = text.find(converted, at + usage.size())) {
      text.replace(at, converted.size(), usage);
    }
  };
  for (const tables::Name& entry : tables::Branches) keepForm(entry);
  for (const tables::FestivalName& entry : tables::Festivals) keepForm(entry.Full);
  for (const tables::Name& entry : tables::StarSigns) keepForm(entry);
  for (const tables::IdentifiedName& entry : tables::TraditionalDays) keepForm(entry.Text);
  for (const tables::Name& entry : tables::Pentads) keepForm(entry);
  return text;
}

// A name of an identifier; "" for a value outside its enumeration.
template <class Table, class Enum, class Field>
std::string Names::NameOf(const Table& table, Enum value, Field field) const {
  const auto* entry = EntryOf(table, value);
  return entry ? In(entry->*field) : std::string();
}

std::string Names::Of(SolarTerm term) const { return NameOf(tables::SolarTerms, term, &tables::IdentifiedName::Text); }

std::string Names::Of(Festival festival) const { return NameOf(tables::Festivals, festival, &tables::FestivalName::Full); }

std::string Names::Of(StarSign sign) const {
  const tables::Name* entry = EntryOf(tables::StarSigns, sign);
  return entry ? In(*entry) : std::string();
}

std::string Names::Of(Holiday holiday) const { return NameOf(tables::Holidays, holiday, &tables::IdentifiedName::Text); }

std::string Names::Of(const HolidayItem& item) const {
  const std::string first = Of(item.First);
  if (!item.Second || first.empty()) return first;
  const std::string second = Of(*item.Second);
  return second.empty() ? second : first + (script_ == Script::English ? " and " : "、") + second;
}

std::string Names::Of(DayKind kind) const { return NameOf(tables::DayKinds, kind, &tables::IdentifiedName::Text); }

std::string Names::Of(Region region) const { return NameOf(tables::Regions, region, &tables::IdentifiedName::Text); }

std::string Names::Of(MoonPhase phase) const { return NameOf(tables::MoonPhases, phase, &tables::IdentifiedName::Text); }

std::string Names::Of(NinePeriod period) const {
  return NameOf(tables::NinePeriods, period, &tables::IdentifiedName::Text);
}

std::string Names::Of(DogPeriod period) const { return NameOf(tables::DogPeriods, period, &tables::IdentifiedName::Text); }

std::string Names::Of(PlumRain day) const { return NameOf(tables::PlumRain, day, &tables::IdentifiedName::Text); }

std::string Names::Of(TraditionalDay day) const {
  return NameOf(tables::TraditionalDays, day, &tables::IdentifiedName::Text);
}

std::string Names::Of(const Pentad& pentad) const {
  const int i = PentadIndex(pentad);
  return i < 0 ? std::string() : In(tables::Pentads[static_cast<std::size_t>(i)]);
}

std::string Names::DayOfPeriod(std::string period, int day) const {
  if (period.empty()) return period;
  if (script_ == Script::English) return period + ", day " + std::to_string(day);
  return period + In(tables::DayOfPeriod.First) + std::to_string(day) + In(tables::DayOfPeriod.Second);
}

std::string Names::PeriodDayText(const PeriodDay<NinePeriod>& day) const { return DayOfPeriod(Of(day.Name), day.Day); }
std::string Names::PeriodDayText(const PeriodDay<DogPeriod>& day) const { return DayOfPeriod(Of(day.Name), day.Day); }
std::string Names::PeriodDayText(const PeriodDay<MoonPhase>& day) const { return DayOfPeriod(Of(day.Name), day.Day); }

Result<std::string> Names::Stem(int stem) const {
  if (stem < 0 || stem > 9) return OutsideRange(ErrorCode::OutOfRange, "stem", stem, 0, 9);
  return In(tables::Stems[static_cast<std::size_t>(stem)]);
}

Result<std::string> Names::Branch(int branch) const {
  if (branch < 0 || branch > 11) return OutsideRange(ErrorCode::OutOfRange, "branch", branch, 0, 11);
  return In(tables::Branches[static_cast<std::size_t>(branch)]);
}

Result<std::string> Names::Animal(int branch) const {
  if (branch < 0 || branch > 11) return OutsideRange(ErrorCode::OutOfRange, "animal of branch", branch, 0, 11);
  return In(tables::Animals[static_cast<std::size_t>(branch)]);
}

std::string Names::Cycle(CyclePlace place) const {
  const std::string stem = In(tables::Stems[static_cast<std::size_t>(place.Stem())]);
  const std::string branch = In(tables::Branches[static_cast<std::size_t>(place.Branch())]);
  if (script_ == Script::English) return stem + Lower(branch);
  return stem + branch;
}

std::string Names::CyclicYear(int32_t lunarYear) const {
  const CyclePlace place = CycleOfYear(lunarYear);
  if (script_ == Script::English) return Cycle(place) + " " + Names().Cycle(place);
  return Cycle(place);
}

std::string Names::ZodiacYear(int32_t lunarYear) const {
  const std::string animal = In(tables::Animals[static_cast<std::size_t>(CycleOfYear(lunarYear).Branch())]);
  if (script_ == Script::English) return CyclicYear(lunarYear) + ", Year of the " + animal;
  return CyclicYear(lunarYear) + animal;
}

// The forms of a lunar month and day checked to lie in 1..12 and 1..30.
std::string Names::MonthStemOf(int month) const {
  if (script_ == Script::English) return std::to_string(month);
  return Converted(tables::LunarMonthStems[static_cast<std::size_t>(month - 1)]);
}

std::string Names::MonthOf(int month, bool leap) const {
  if (script_ == Script::English) return (leap ? "Leap Month " : "Month ") + std::to_string(month);
  return (leap ? In(tables::LeapMark) : std::string()) + MonthStemOf(month) + In(tables::MonthWord);
}

std::string Names::DayOf(int day) const {
  if (script_ == Script::English) return "Day " + std::to_string(day);
  return Converted(tables::LunarDays[static_cast<std::size_t>(day - 1)]);
}

Result<std::string> Names::LunarMonthStem(int month) const {
  if (month < 1 || month > 12) return OutsideRange(ErrorCode::InvalidMonth, "lunar month", month, 1, 12);
  return MonthStemOf(month);
}

Result<std::string> Names::LunarMonth(int month, bool leap) const {
  if (month < 1 || month > 12) return OutsideRange(ErrorCode::InvalidMonth, "lunar month", month, 1, 12);
  return MonthOf(month, leap);
}

Result<std::string> Names::LunarDay(int day) const {
  if (day < 1 || day > 30) return OutsideRange(ErrorCode::InvalidDay, "lunar day", day, 1, 30);
  return DayOf(day);
}

std::string Names::MonthDayText(const nongli::LunarMonthDay& monthDay) const {
  if (!monthDay.ok()) return std::string();
  if (script_ == Script::English) return MonthOf(monthDay.Month, monthDay.Leap) + ", " + DayOf(monthDay.Day);
  return MonthOf(monthDay.Month, monthDay.Leap) + DayOf(monthDay.Day);
}

std::string Names::LunarDateText(const LunarDate& date) const {
  const std::string monthDay = MonthDayText(date.MonthDay());
  if (monthDay.empty()) return monthDay;
  if (script_ == Script::English) {
    return monthDay + ", " + CyclicYear(date.Year) + " (Year of the " +
           In(tables::Animals[static_cast<std::size_t>(CycleOfYear(date.Year).Branch())]) + ")";
  }
  return CyclicYear(date.Year) + In(tables::YearWord) + monthDay;
}

std::string Names::GregorianMonth(std::chrono::month month) const {
  if (!month.ok()) return std::string();
  return In(tables::GregorianMonths[static_cast<unsigned>(month) - 1]);
}

std::string Names::Weekday(std::chrono::weekday weekday) const {
  if (!weekday.ok()) return std::string();
  return In(tables::Weekdays[weekday.c_encoding()]);
}

std::string Names::WeekdayShort(std::chrono::weekday weekday) const {
  if (!weekday.ok()) return std::string();
  return In(tables::WeekdaysShort[weekday.c_encoding()]);
}

namespace {
// The identifier of a row; "" for a value outside its enumeration.
template <class Table, class Enum>
const char* IdIn(const Table& table, Enum value) {
  const auto* entry = EntryOf(table, value);
  return entry ? entry->Id.data() : "";
}
}  // namespace

const char* IdOf(SolarTerm term) { return IdIn(tables::SolarTerms, term); }
const char* IdOf(Festival festival) { return IdIn(tables::Festivals, festival); }
const char* IdOf(Holiday holiday) { return IdIn(tables::Holidays, holiday); }
const char* IdOf(MoonPhase phase) { return IdIn(tables::MoonPhases, phase); }
const char* IdOf(NinePeriod period) { return IdIn(tables::NinePeriods, period); }
const char* IdOf(DogPeriod period) { return IdIn(tables::DogPeriods, period); }
const char* IdOf(PlumRain day) { return IdIn(tables::PlumRain, day); }
const char* IdOf(TraditionalDay day) { return IdIn(tables::TraditionalDays, day); }
const char* IdOf(DayKind kind) { return IdIn(tables::DayKinds, kind); }
const char* IdOf(Region region) { return IdIn(tables::Regions, region); }

std::string IdOf(const HolidayItem& item) {
  const std::string first = IdOf(item.First);
  if (!item.Second || first.empty()) return first;
  const std::string second = IdOf(*item.Second);
  return second.empty() ? second : first + "+" + second;
}

std::string IdOf(const Pentad& pentad) {
  if (PentadIndex(pentad) < 0) return std::string();
  return IdOf(pentad.Term) + std::to_string(pentad.Number);
}

}  // namespace nongli::inline v2
