// Public holidays and make-up workdays, region by region, as each government arranges them:
// for each holiday the days off, and in mainland China and Taiwan the weekend days worked in
// exchange (调休上班, 補行上班).
// - Mainland China (the default): the State Council's yearly notice (国务院办公厅关于YYYY年部分
//   节假日安排的通知), and in a year without one the fixed days off of the law in force, the
//   全国年节及纪念日放假办法 of 1949 and its revisions of 1999, 2007, 2013 and 2024.
// - Taiwan: the Directorate-General of Personnel Administration's yearly office calendar
//   (政府行政機關辦公日曆表).
// - Hong Kong: the general holidays of the General Holidays Ordinance (Cap. 149) as each year's
//   list gives them, with their substitute days. Hong Kong has no make-up workdays.
// - Macao: the public holidays of its administrative regulation and the Chief Executive's yearly
//   dispatch, with the public administration's compensatory days.
//
// The arrangements are facts of those publications, not of the calendar: the library holds those
// named, year by year, in data/holidays/<region>.txt, and a HolidayCalendar can take the years of
// later publications from files of the same format, such as those a user puts under
// ~/.local/share/nongli/holidays/. A year of mainland China without a notice takes its statutory
// days (DayKind::StatutoryDayOff) and leaves its make-up workdays unknown; a year without either
// is unknown: its weekdays count as workdays and its weekends as days off. Every answer that
// rests on a year without a published arrangement says so (Known, UnknownYears).
//
// Range: civil dates of the years -4712..9999 (date.h); arrangements for the years a publication
// covers, statutory days from 1950 (the law of 1949-12-23) to 9999. A file's sections [YYYY] take
// the same years (no year 0), and a section sets days of its year and of the December before it
// alone; dates are written as IsoDateText writes them (2027-01-01, -0100-03-05). Errors are values
// (error.h); a fault in a holiday file is an Error with every field of it filled (FileFault).
// Thread safety: a HolidayCalendar may be shared between threads once made (the statutory days
// of a year are computed on first use, under a lock); AddText and AddFile change it and must not
// run while another thread reads it; WithUserYears reads the environment. A copy is a calendar
// of its own that shares only the statutory days computed (locked inside); a moved-from one may
// only be assigned to or destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nongli/date.h"
#include "nongli/error.h"
#include "nongli/export.h"

namespace nongli::inline v2 {

// Whose holidays: each region's are set by its own law and published by its own government.
enum class Region : int8_t {
  MainlandChina = 0,  // 中国大陆
  Taiwan = 1,         // 臺灣
  HongKong = 2,       // 香港
  Macao = 3,          // 澳門
};
inline constexpr Region Regions[] = {Region::MainlandChina, Region::Taiwan, Region::HongKong, Region::Macao};

// The holidays of the four regions' publications. A holiday two regions keep alike is one
// value (劳动节, 端午节, 清明节); each region writes its own name in its files, and the names
// module gives one name in each script.
enum class Holiday : int8_t {
  NewYearsDay = 0,     // 元旦 (Hong Kong: 一月一日)
  SpringFestival = 1,  // 春节, the whole break (Taiwan: 春節, with 除夕 and the days before it)
  Qingming = 2,        // 清明节
  LabourDay = 3,       // 劳动节
  DragonBoat = 4,      // 端午节
  MidAutumn = 5,       // 中秋节
  NationalDay = 6,     // 国庆节, 1 October (Hong Kong: 國慶日; Macao: 中華人民共和國國慶日)
  VictoryDay = 7,      // 抗战胜利纪念日: the 70th anniversary of the victory of the War of Resistance, 2015
  // Taiwan
  FoundingDay = 8,        // 開國紀念日, 1 January
  PeaceMemorialDay = 9,   // 和平紀念日, 28 February
  ChildrensDay = 10,       // 兒童節, 4 April
  TombSweepingDay = 11,    // 民族掃墓節, the day of 清明
  DoubleTenthDay = 12,     // 國慶日, 10 October
  ConfuciusBirthday = 13,  // 孔子誕辰紀念日, 28 September (a day off from 2025)
  RetrocessionDay = 14,    // 臺灣光復暨金門古寧頭大捷紀念日, 25 October (a day off from 2025)
  ConstitutionDay = 15,    // 行憲紀念日, 25 December (a day off from 2025)
  // Hong Kong and Macao
  LunarNewYearsDay = 16,            // 農曆年初一 (Macao: 農曆正月初一)
  SecondDayOfLunarNewYear = 17,     // 農曆年初二
  ThirdDayOfLunarNewYear = 18,      // 農曆年初三
  GoodFriday = 19,                  // 耶穌受難節 (Macao: 耶穌受難日)
  DayAfterGoodFriday = 20,          // 耶穌受難節翌日 (Macao: 復活節前日)
  EasterMonday = 21,                // 復活節星期一
  BuddhasBirthday = 22,             // 佛誕 (Macao: 佛誕節), 四月初八
  HongKongEstablishmentDay = 23,    // 香港特別行政區成立紀念日, 1 July
  DayAfterMidAutumn = 24,           // 中秋節翌日
  ChungYeung = 25,                  // 重陽節, 九月初九
  ChristmasDay = 26,                // 聖誕節
  FirstWeekdayAfterChristmas = 27,  // 聖誕節後第一個周日
  DayAfterNationalDay = 28,         // 中華人民共和國國慶日翌日 (Macao)
  AllSoulsDay = 29,                 // 追思節, 2 November (Macao)
  ImmaculateConception = 30,        // 聖母無原罪瞻禮, 8 December (Macao)
  WinterSolstice = 31,              // 冬至, the day of the solar term (Macao)
  ChristmasEve = 32,                // 聖誕節前日 (Macao)
  MacaoEstablishmentDay = 33,       // 澳門特別行政區成立紀念日, 20 December
};

// An item of a notice: one holiday, or two that a notice arranges together, in its order
// (中秋节、国庆节 in 2012, 2017 and 2023; 国庆节、中秋节 in 2020 and 2025; Taiwan's 兒童節及民族掃墓節).
struct HolidayItem {
  Holiday First = Holiday::NewYearsDay;
  std::optional<Holiday> Second;
  friend bool operator==(const HolidayItem&, const HolidayItem&) = default;
};

enum class DayKind : int8_t {
  Ordinary = 0,       // no arrangement: a workday from Monday to Friday, a day off on Saturday and Sunday
  DayOff = 1,         // 休: a day off of a holiday
  MakeUpWorkday = 2,  // 班: a weekend day worked in exchange for a holiday's days off
  // 休 of a year whose notice is not published: a day off the law fixes (法定), while the
  // notice may still move days around it; the year's make-up workdays are unknown.
  StatutoryDayOff = 3,
};

struct DayStatus {
  DayKind Kind = DayKind::Ordinary;
  std::optional<HolidayItem> Item;  // the holiday of a day off or make-up workday
  bool Workday = true;
  bool Known = false;  // the day's year has a published arrangement (or a publication names the day)
};

// The publication that arranges a year, as its file section names it.
struct HolidayNotice {
  std::string Title;   // 国务院办公厅关于2024年部分节假日安排的通知
  std::string Number;  // 国办发明电〔2023〕7号, or "unknown"
  std::string Issued;  // 2023-10-25, or "unknown"
  std::string Source;  // where its full text was read
};

// The law whose fixed days off a year without a notice takes (mainland China).
struct HolidayLaw {
  std::string Title;    // 全国年节及纪念日放假办法
  std::string Number;   // 国务院令第795号; "" for the order of 1949, which has none
  std::string Signed;   // 2024-11-10
  std::string InForce;  // 2025-01-01
  std::string Source;   // where its full text was read
};

// One arranged day of a year, in date order.
struct ArrangedDay {
  CivilDate Date;
  DayKind Kind = DayKind::DayOff;  // DayOff or MakeUpWorkday
  HolidayItem Item;
};

struct HolidayYear {
  int32_t Year = 0;
  std::vector<HolidayNotice> Notices;  // the yearly notice, then any that changed it; none: statutory days only
  std::vector<ArrangedDay> Days;       // may begin in December of the year before
  std::string File;                    // the file it came from, "" for the shipped years
  Region Area = Region::MainlandChina;
  std::optional<HolidayLaw> Law;       // the law in force, where a year's statutory days are known
  bool Published() const { return !Notices.empty(); }
};

// Answers that run over several days: the years without an arrangement they passed, in order.
struct WorkdayCount {
  int64_t Workdays = 0;
  std::vector<int32_t> UnknownYears;
};
struct WorkdayStep {
  CivilDate Date;
  std::vector<int32_t> UnknownYears;
};

// Limits on the holiday files, which every command of the programs reads before it answers,
// so that a stray or hostile file costs a month view milliseconds and a screenful of messages
// at most: a file larger than MaxHolidayFileBytes (a year's section takes under 1 KiB) is not
// read; of a folder's files, the first MaxHolidayFiles by name are read and the others not; a
// file tells at most MaxFaultsPerFile faults, then one TooManyFaults; a section names at most
// MaxNoticesPerYear notices (a year has had two at most); an Error quotes at most
// MaxFaultTextBytes bytes of the text at fault, then "…".
inline constexpr size_t MaxHolidayFileBytes = size_t{1} << 20;
inline constexpr size_t MaxHolidayFiles = 1000;
inline constexpr size_t MaxFaultsPerFile = 20;
inline constexpr size_t MaxNoticesPerYear = 10;
inline constexpr size_t MaxFaultTextBytes = 200;

// The statutory days of mainland China: the first year the law of 1949 governs, and the last of
// the range. Years of other regions without a publication have none.
inline constexpr int32_t FirstStatutoryYear = 1950;

struct UserHolidays;

class HolidayCalendar {
 public:
  // The arrangements of mainland China shipped with the library.
  NONGLI_API HolidayCalendar();
  // The arrangements of a region shipped with the library.
  NONGLI_API explicit HolidayCalendar(Region region);
  NONGLI_API ~HolidayCalendar();
  NONGLI_API HolidayCalendar(const HolidayCalendar& other);
  NONGLI_API HolidayCalendar& operator=(const HolidayCalendar& other);
  NONGLI_API HolidayCalendar(HolidayCalendar&& other) noexcept;
  NONGLI_API HolidayCalendar& operator=(HolidayCalendar&& other) noexcept;

  // The shipped arrangements, then the files *.txt in the folders nongli/holidays under the
  // XDG data directories ($XDG_DATA_DIRS, default /usr/local/share:/usr/share, the last first;
  // then $XDG_DATA_HOME, default ~/.local/share) that are of the calendar's region (a file names
  // its region by a line "region: tw" before its first section; a file without one is of
  // mainland China). Each folder's years replace those held; within a folder, a year whose
  // section is in two files of the region is a fault (YearInTwoFiles) and neither is kept. Only
  // regular files are read (a FIFO or device never blocks), each once, within the limits above;
  // a folder that exists but cannot be read is a fault (Unreadable, Line 0). The calendar comes
  // with the faults of every file read, whatever its region, in the order read (UserHolidays).
  // Time linear in the files' size.
  NONGLI_API static UserHolidays WithUserYears();
  NONGLI_API static UserHolidays WithUserYears(Region region);

  NONGLI_API Region region() const;

  // Takes the years of a text in the format of data/holidays/cn.txt; `name` names it in
  // messages. A text of another region than the calendar's (its region: line) is read for its
  // faults and adds nothing. Each year of the text replaces the one held. A fault in a year's
  // section makes that year unknown (the one held before is dropped too), and so does a second
  // section of the year; the other years are taken. A byte-order mark at the start is skipped;
  // a line that is no UTF-8 or holds a control character (but the tab) is a fault (InvalidText),
  // so that every text kept is printable UTF-8. The faults are returned, each BadHolidayFile
  // with every field of the fault filled (Error::Text as the file has it, at most
  // MaxFaultTextBytes of it) and the message "name:line: what" made from them, its quoted text
  // with control characters and bytes that are no UTF-8 written \xHH; at most MaxFaultsPerFile
  // of them, then TooManyFaults.
  NONGLI_API std::vector<Error> AddText(std::string_view text, const std::string& name);
  // The same for a file, read as WithUserYears reads one; a file that is not read (Unreadable,
  // NotRegularFile, TooLarge) is one fault and changes nothing.
  NONGLI_API std::vector<Error> AddFile(const std::string& path);

  // Whether a year has a published arrangement, and which years have, in order.
  NONGLI_API bool Knows(int32_t year) const;
  NONGLI_API std::vector<int32_t> KnownYears() const;
  // Whether a year without a published arrangement has statutory days: a year of mainland China
  // from FirstStatutoryYear on, or a year whose section names the law instead of a notice (law:,
  // where no copy of the year's publication was found and the law fixes the days).
  NONGLI_API bool HasStatutoryDays(int32_t year) const;

  // A year's arrangement: its publications and days; for a year of statutory days alone, no
  // Notices, the Law and days of StatutoryDayOff. Elsewhere
  // NoArrangement, with Error::Year the year and Error::First and Error::Last the first and last
  // years held (0 and 0 when none is), so that a program can say whether the year lies before the
  // data ("not in the data") or after it ("not yet published").
  NONGLI_API Result<HolidayYear> YearOf(int32_t year) const;

  // The status of a day. InvalidDate for a date that does not exist, OutOfRange outside the range.
  // Time: a binary search; in a year of statutory days only, their computation on first use
  // (a lunar year, a fraction of a millisecond).
  NONGLI_API Result<DayStatus> StatusOf(const CivilDate& date) const;

  // How many workdays lie from `from` to `to`, both included (0 when `to` is before `from`).
  // Statutory days off count as days off.
  NONGLI_API Result<WorkdayCount> CountWorkdays(const CivilDate& from, const CivilDate& to) const;

  // The n-th workday after `from` (n > 0), before it (n < 0), or `from` itself (n = 0).
  // OutOfRange when it would lie outside the range, for any n. Time: a step per year passed.
  NONGLI_API Result<WorkdayStep> AddWorkdays(const CivilDate& from, int64_t n) const;

  class StatutoryYears;  // the statutory days of the years computed so far, shared by copies

 private:
  struct Data;  // the region, its years and their days as kept
  std::unique_ptr<Data> data_;
  // The years of a text or folder replace those held; the faulty ones are dropped.
  void Replace(std::vector<HolidayYear> years, const std::vector<int32_t>& faulty);
  void Index();
  int64_t WorkdaysIn(sys_days first, sys_days last) const;
  bool Arranged(sys_days date) const;
  const HolidayYear* SectionOf(int32_t year) const;
  // A year of mainland China from FirstStatutoryYear on, whose days the law fixes.
  bool LawGoverns(int32_t year) const;
  // Such a year without a section: its statutory days come from the law.
  bool ComputesStatutoryDays(int32_t year) const;
  DayStatus StatusOfDay(sys_days day, int32_t year) const;
};

// A calendar with the years of the user's files, and the faults of those files.
struct UserHolidays {
  HolidayCalendar Calendar;
  std::vector<Error> Faults;
};

}  // namespace nongli::inline v2
