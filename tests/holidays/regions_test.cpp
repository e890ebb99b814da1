// The holidays of Taiwan, Hong Kong and Macao beside mainland China's: each region's shipped
// publications, files that name their region, and the law's days where no list was read.
#include <nongli/holidays.h>
#include <nongli/names.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "holidays/holiday_file.h"
#include "holidays/shipped_holidays.h"
#include "printers.h"

namespace nongli {
namespace {

CivilDate Date(const std::string& iso) {
  return {std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2))};
}

Region RegionOf(const std::string& code) {
  for (const Region region : Regions) {
    if (code == IdOf(region)) return region;
  }
  ADD_FAILURE() << code;
  return Region::MainlandChina;
}

// Every shipped file reads without a fault, as its own region's.
TEST(Regions, ShippedFilesReadWithoutFault) {
  for (const Region region : Regions) {
    const ShippedHolidays shipped = ShippedHolidaysOf(region);
    FileFaults faults{std::string(shipped.Name)};
    const HolidayFileContents contents = ReadHolidayFile(shipped.Text, faults);
    for (const Error& fault : faults.Take()) ADD_FAILURE() << fault.Message;
    EXPECT_EQ(contents.Area, region) << shipped.Name;
    EXPECT_FALSE(contents.Years.empty()) << shipped.Name;
    EXPECT_TRUE(contents.FaultyYears.empty()) << shipped.Name;
  }
}

// The days of the reference file, region by region.
TEST(Regions, DaysAsEachRegionsPublicationGivesThem) {
  std::ifstream in(NONGLI_REGION_CASES);
  ASSERT_TRUE(in);
  int cases = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string region, date, kind, holiday;
    std::getline(fields, region, '\t');
    std::getline(fields, date, '\t');
    std::getline(fields, kind, '\t');
    std::getline(fields, holiday, '\t');
    const HolidayCalendar calendar(RegionOf(region));
    const DayStatus status = calendar.StatusOf(Date(date)).value();
    EXPECT_STREQ(IdOf(status.Kind), kind.c_str()) << region << " " << date;
    EXPECT_EQ(status.Item ? IdOf(*status.Item) : "-", holiday) << region << " " << date;
    EXPECT_EQ(status.Known, kind != "statutory" && (kind != "ordinary" || calendar.Knows(Date(date).Year))) << date;
    ++cases;
  }
  EXPECT_GT(cases, 20);
}

// Each region's years: Hong Kong and Macao work no make-up days; Taiwan's calendars and the
// mainland's notices do. Only the mainland takes the law's days in a year without a list.
TEST(Regions, YearsOfEachRegion) {
  const HolidayCalendar taiwan(Region::Taiwan), hongKong(Region::HongKong), macao(Region::Macao);
  EXPECT_EQ(taiwan.KnownYears().front(), 2012);
  EXPECT_TRUE(taiwan.Knows(2027));
  for (const HolidayCalendar* calendar : {&hongKong, &macao}) {
    for (int32_t year = 2007; year <= 2026; ++year) {
      const Result<HolidayYear> arranged = calendar->YearOf(year);
      ASSERT_TRUE(arranged.ok()) << year;
      for (const ArrangedDay& day : arranged->Days) EXPECT_NE(day.Kind, DayKind::MakeUpWorkday) << IsoDateText(day.Date);
    }
  }
  EXPECT_FALSE(taiwan.HasStatutoryDays(2030));
  EXPECT_EQ(taiwan.YearOf(2030).error().Code, ErrorCode::NoArrangement);
  EXPECT_EQ(taiwan.YearOf(2010).error().First, 2012);
  EXPECT_EQ(taiwan.StatusOf({2030, 10, 10}).value().Kind, DayKind::Ordinary);
  // A year whose list was not read holds the law's days, not known as an arrangement.
  EXPECT_FALSE(hongKong.Knows(2009));
  EXPECT_TRUE(hongKong.HasStatutoryDays(2009));
  const HolidayYear law = hongKong.YearOf(2009).value();
  EXPECT_FALSE(law.Published());
  ASSERT_TRUE(law.Law);
  EXPECT_EQ(law.Law->Number, "第149章");
}

// Taiwan's calendars state the length of each break ("共N天"): the file's range has as many days.
// (Scanned by hand: std::regex trips GCC 12's uninitialised-use warning in sanitized builds.)
TEST(Regions, TaiwansBreaksAsLongAsTheCalendarSays) {
  std::istringstream text{std::string(ShippedHolidaysOf(Region::Taiwan).Text)};
  const std::string stated = "# 共";
  std::string previous;
  int checked = 0;
  for (std::string line; std::getline(text, line); previous = line) {
    if (!line.starts_with(stated) || !previous.starts_with("off: ")) continue;
    const std::size_t digits = stated.size(), end = line.find("天", digits);
    ASSERT_NE(end, std::string::npos) << line;
    const int days = std::stoi(line.substr(digits, end - digits));
    const std::string dates = previous.substr(previous.rfind(' ') + 1);
    const std::size_t dots = dates.find("..");
    const sys_days first = ToDays(Date(dates.substr(0, 10))).value();
    const sys_days last = dots == std::string::npos ? first : ToDays(Date(dates.substr(dots + 2, 10))).value();
    EXPECT_EQ((last - first).count() + 1, days) << previous;
    ++checked;
  }
  EXPECT_GT(checked, 50);
}

// A file names its region; another region's file adds nothing to a calendar, and a region that
// does not exist keeps the whole file out.
TEST(Regions, FilesNameTheirRegion) {
  const std::string taiwanese = "region: tw\n[2030]\nnotice: 中華民國119年政府行政機關辦公日曆表\noff: 國慶日 2030-10-10\n";
  HolidayCalendar mainland, taiwan(Region::Taiwan);
  EXPECT_TRUE(mainland.AddText(taiwanese, "tw.txt").empty());
  EXPECT_EQ(mainland.StatusOf({2030, 10, 10}).value().Kind, DayKind::Ordinary);
  EXPECT_TRUE(taiwan.AddText(taiwanese, "tw.txt").empty());
  EXPECT_EQ(taiwan.StatusOf({2030, 10, 10}).value().Item, (HolidayItem{Holiday::DoubleTenthDay, std::nullopt}));
  // A name of another region's is no holiday here: 國慶日 is Taiwan's, 国庆节 the mainland's.
  const std::vector<Error> faults = taiwan.AddText("region: tw\n[2031]\nnotice: x\noff: 国庆节 2031-10-01\n", "x.txt");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Fault, FileFault::UnknownHoliday);
  const std::vector<Error> unknown = taiwan.AddText("region: xx\n[2032]\nnotice: x\noff: 國慶日 2032-10-10\n", "u.txt");
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].Fault, FileFault::UnknownRegion);
  EXPECT_FALSE(taiwan.Knows(2032));
  const std::vector<Error> late = taiwan.AddText("[2033]\nnotice: x\nregion: tw\n", "l.txt");
  ASSERT_EQ(late.size(), 1u);
  EXPECT_EQ(late[0].Fault, FileFault::RegionAfterSection);
}

// A section may name the law instead of a notice: its days are statutory, and it sets no
// make-up workday.
TEST(Regions, ASectionOfTheLawsDays) {
  HolidayCalendar calendar(Region::HongKong);
  EXPECT_TRUE(calendar.AddText("region: hk\n[2040]\nlaw: 公眾假期條例（第149章）附表\nnumber: 第149章\noff: 一月一日 2040-01-02\n", "l.txt").empty());
  EXPECT_EQ(calendar.StatusOf({2040, 1, 2}).value().Kind, DayKind::StatutoryDayOff);
  EXPECT_FALSE(calendar.Knows(2040));
  EXPECT_TRUE(calendar.HasStatutoryDays(2040));
  EXPECT_EQ(calendar.YearOf(2040).value().Law->Title, "公眾假期條例（第149章）附表");
  const std::vector<Error> work = calendar.AddText("region: hk\n[2041]\nlaw: L\nwork: 一月一日 2041-01-05\n", "w.txt");
  ASSERT_EQ(work.size(), 1u);
  EXPECT_EQ(work[0].Fault, FileFault::WorkdayByLaw);
  const std::vector<Error> both = calendar.AddText("region: hk\n[2042]\nnotice: N\nlaw: L\n", "b.txt");
  ASSERT_EQ(both.size(), 1u);
  EXPECT_EQ(both[0].Fault, FileFault::LawAndNotice);
}

TEST(Regions, NamesInThreeScripts) {
  EXPECT_EQ(Names().Of(Region::MainlandChina), "中国大陆");
  EXPECT_EQ(Names(Script::Traditional).Of(Region::Taiwan), "臺灣");
  EXPECT_EQ(Names(Script::Traditional, TraditionalStandard::HongKong).Of(Region::MainlandChina), "中國內地");
  EXPECT_EQ(Names(Script::English).Of(Region::Macao), "Macao");
  EXPECT_EQ(Names(Script::Traditional).Of(Holiday::RetrocessionDay), "臺灣光復暨金門古寧頭大捷紀念日");
  EXPECT_EQ(Names(Script::Traditional).Of(HolidayItem{Holiday::ChildrensDay, Holiday::TombSweepingDay}), "兒童節、民族掃墓節");
  for (int h = 0; h <= static_cast<int>(Holiday::MacaoEstablishmentDay); ++h) {
    const Holiday holiday = static_cast<Holiday>(h);
    EXPECT_FALSE(Names(Script::English).Of(holiday).empty()) << h;
    EXPECT_FALSE(std::string(IdOf(holiday)).empty()) << h;
  }
}

}  // namespace
}  // namespace nongli
