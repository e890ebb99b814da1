// Years a user adds: a file of the shipped format replaces the years it holds; a fault names
// the file and line and leaves its year unknown, and nothing else.
#include <nongli/holidays.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "printers.h"

namespace nongli {
namespace {

const std::string Year2027 =
    "[2027]\n"
    "notice: 国务院办公厅关于2027年部分节假日安排的通知\n"
    "number: 国办发明电〔2026〕9号\n"
    "issued: 2026-11-05\n"
    "source: https://www.gov.cn/\n"
    "off: 国庆节、中秋节 2027-10-01..2027-10-07\n"
    "work: 国庆节、中秋节 2027-09-26\n";

TEST(HolidayFile, AUsersYearIsAddedAndReplacesTheShippedOne) {
  HolidayCalendar calendar;
  EXPECT_TRUE(calendar.AddText(Year2027 +
                                   "[2024]\n"
                                   "notice: a corrected 2024\n"
                                   "off: 元旦 2024-01-01\n",
                               "mine.txt")
                  .empty());
  ASSERT_TRUE(calendar.Knows(2027));
  const DayStatus sunday = calendar.StatusOf({2027, 9, 26}).value();
  EXPECT_EQ(sunday.Kind, DayKind::MakeUpWorkday);
  EXPECT_TRUE(sunday.Workday);
  EXPECT_EQ(sunday.Item, (HolidayItem{Holiday::NationalDay, Holiday::MidAutumn}));
  EXPECT_EQ(calendar.YearOf(2027).value().File, "mine.txt");
  EXPECT_EQ(calendar.YearOf(2027).value().Notices.at(0).Number, "国办发明电〔2026〕9号");
  // The user's 2024 is all of 2024: the shipped 春节 is gone.
  EXPECT_EQ(calendar.StatusOf({2024, 2, 12}).value().Kind, DayKind::Ordinary);
  EXPECT_EQ(calendar.YearOf(2024).value().Days.size(), 1u);
  // Other years are the shipped ones.
  EXPECT_EQ(calendar.StatusOf({2025, 1, 28}).value().Kind, DayKind::DayOff);
  EXPECT_EQ(calendar.YearOf(2025).value().File, "");
}

struct FaultCase {
  const char* Text;
  const char* Message;  // after "bad.txt:"
  FileFault Fault;
  const char* At;       // Error::Text: the text at fault
};

// Each fault names file and line, says what is wrong by kind with the text at fault and the
// year, and leaves the faulty year unknown, even the shipped one, while the file's other years
// are taken.
TEST(HolidayFile, AFaultNamesFileAndLineAndMakesItsYearUnknown) {
  const FaultCase cases[] = {
      {"[2025]\nnotice: x\noff: 春分 2025-03-20\n", "3: unknown holiday '春分'", FileFault::UnknownHoliday, "春分"},
      {"[2025]\nnotice: x\noff: 春节 2025-02-30\n", "3: '2025-02-30' is no date YYYY-MM-DD or range YYYY-MM-DD..YYYY-MM-DD",
       FileFault::BadDate, "2025-02-30"},
      {"[2025]\nnotice: x\noff: 春节 2025-02-10..2025-02-01\n", "3: '2025-02-10..2025-02-01' is no range of 1 to 31 days",
       FileFault::BadRange, "2025-02-10..2025-02-01"},
      {"[2025]\nnotice: x\nwork: 春节 2025-02-08..2025-02-09\n", "3: a make-up workday is one date, one line each",
       FileFault::WorkdayRange, "2025-02-08..2025-02-09"},
      {"[2025]\nnotice: x\noff: 春节 2023-02-01\n", "3: 2023-02-01 lies outside the year 2025 and the December before it",
       FileFault::OutsideYear, "2023-02-01"},
      {"[2025]\nnotice: x\noff: 春节 2025-02-01\nwork: 春节 2025-02-01\n", "4: 2025-02-01 is arranged twice",
       FileFault::ArrangedTwice, "2025-02-01"},
      {"[2025]\noff: 春节 2025-02-01\n", "1: the section [2025] names no notice and no law", FileFault::NoNotice, "[2025]"},
      // A section names a notice or the law; the law's days are days off alone.
      {"[2025]\nnotice: x\nlaw: y\n", "3: a section names a notice or the law, one of them, once", FileFault::LawAndNotice, "y"},
      {"[2025]\nlaw: y\nwork: 春节 2025-02-08\n", "3: a section of the law's days sets no make-up workday",
       FileFault::WorkdayByLaw, "春节 2025-02-08"},
      {"[2025]\nnotice: x\nregion: cn\n", "3: the region is named once, before the first section",
       FileFault::RegionAfterSection, "cn"},
      {"[2025]\nnotice: x\nholiday: 春节\n", "3: unknown key 'holiday' (region, notice, law, number, issued, source, off or work)",
       FileFault::UnknownKey, "holiday"},
      {"[2025]\nnotice: x\njust words\n", "3: 'just words' is neither a section nor a key: value line",
       FileFault::NoSectionOrKey, "just words"},
      {"[2025]\nnumber: 1\n", "2: 'number:' comes before the section's 'notice:'", FileFault::KeyBeforeNotice, "number"},
      {"[2025]\nnotice: x\noff: 春节\n", "3: '春节': a holiday and a date are expected", FileFault::NoHolidayAndDate, "春节"},
      // A section sets days of its year and of the December before, not of the rest of that year.
      {"[2025]\nnotice: x\nwork: 元旦 2024-11-30\n", "3: 2024-11-30 lies outside the year 2025 and the December before it",
       FileFault::OutsideYear, "2024-11-30"},
      {"[2025]\nnotice: x\noff: 元旦 2024-11-29..2024-12-01\n",
       "3: 2024-11-29 lies outside the year 2025 and the December before it", FileFault::OutsideYear, "2024-11-29"},
      // Dates are written as IsoDateText writes them: four digits of year, two of month and day.
      {"[2025]\nnotice: x\noff: 元旦 2025-1-01\n", "3: '2025-1-01' is no date YYYY-MM-DD or range YYYY-MM-DD..YYYY-MM-DD",
       FileFault::BadDate, "2025-1-01"},
      {"[2025]\nnotice: x\noff: 元旦 +2025-01-01\n", "3: '+2025-01-01' is no date YYYY-MM-DD or range YYYY-MM-DD..YYYY-MM-DD",
       FileFault::BadDate, "+2025-01-01"},
      {"[2025]\nnotice: x\noff: 元旦 2025-01-0x\n", "3: '2025-01-0x' is no date YYYY-MM-DD or range YYYY-MM-DD..YYYY-MM-DD",
       FileFault::BadDate, "2025-01-0x"},
      // A year's notices are few; a section of more is no notice's.
      {"[2025]\nnotice: 1\nnotice: 2\nnotice: 3\nnotice: 4\nnotice: 5\nnotice: 6\nnotice: 7\nnotice: 8\nnotice: 9\n"
       "notice: 10\nnotice: 11\n",
       "12: the section [2025] names more than 10 notices", FileFault::TooManyNotices, "11"},
      // Text that is no UTF-8, or holds a control character, is not taken, even in a comment.
      {"[2025]\nnotice: caf\xe9\n", "2: 'notice: caf\\xe9' is no text: bytes that are no UTF-8, or control characters",
       FileFault::InvalidText, "notice: caf\xe9"},
      {"[2025]\nnotice: \x1b[2Jx\n", "2: 'notice: \\x1b[2Jx' is no text: bytes that are no UTF-8, or control characters",
       FileFault::InvalidText, "notice: \x1b[2Jx"},
      {"[2025]\nnotice: x\n# \xc2\x9b a C1 control\n",
       "3: '# \\xc2\\x9b a C1 control' is no text: bytes that are no UTF-8, or control characters", FileFault::InvalidText,
       "# \xc2\x9b a C1 control"},
      {"[2025]\nnotice: a\rb\n", "2: 'notice: a\\x0db' is no text: bytes that are no UTF-8, or control characters",
       FileFault::InvalidText, "notice: a\rb"},
      {"[2025]\nnotice: \xed\xa0\x80\n", "2: 'notice: \\xed\\xa0\\x80' is no text: bytes that are no UTF-8, or control characters",
       FileFault::InvalidText, "notice: \xed\xa0\x80"},
      // A second section of the year in the same file: neither is kept, and the second one's
      // lines are read as its own.
      {"[2025]\nnotice: x\noff: 春节 2025-02-01\n[2025]\nnotice: y\n", "4: a second section [2025] in this file; neither is kept",
       FileFault::SecondSection, "[2025]"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.Text);
    HolidayCalendar calendar;
    const std::vector<Error> faults = calendar.AddText(std::string(c.Text) + Year2027, "bad.txt");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].Code, ErrorCode::BadHolidayFile);
    EXPECT_EQ(faults[0].Message, std::string("bad.txt:") + c.Message);
    EXPECT_EQ(faults[0].File, "bad.txt");
    EXPECT_EQ(faults[0].Line, std::stoi(c.Message));
    EXPECT_EQ(faults[0].Fault, c.Fault);
    EXPECT_EQ(faults[0].Text, c.At);
    EXPECT_EQ(faults[0].Year, 2025);
    EXPECT_EQ(faults[0].OtherFile, "");
    EXPECT_FALSE(calendar.Knows(2025));
    EXPECT_FALSE(calendar.StatusOf({2025, 1, 28}).value().Known);
    EXPECT_TRUE(calendar.Knows(2027));
    EXPECT_TRUE(calendar.Knows(2024));
  }
}

TEST(HolidayFile, FaultsOutsideAnyYearAffectNoYear) {
  HolidayCalendar calendar;
  const std::vector<Error> faults = calendar.AddText("off: 春节 2025-02-01\n[20x5]\n" + Year2027, "bad.txt");
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_EQ(faults[0].Message, "bad.txt:1: 'off:' comes before the first section [YYYY]");
  EXPECT_EQ(faults[0].Fault, FileFault::KeyBeforeSection);
  EXPECT_EQ(faults[0].Text, "off");
  EXPECT_EQ(faults[0].Year, 0);
  EXPECT_EQ(faults[1].Message, "bad.txt:2: '[20x5]' is no section [YYYY] of a year -4712..9999");
  EXPECT_EQ(faults[1].Fault, FileFault::BadSection);
  EXPECT_EQ(faults[1].Text, "[20x5]");
  EXPECT_EQ(faults[1].Line, 2);
  EXPECT_EQ(calendar.KnownYears().size(), 23u);  // 2001, 2006, 2007..2026 and 2027
  const Error unread = calendar.AddFile("/nonexistent/holidays.txt").at(0);
  EXPECT_EQ(unread.Message, "/nonexistent/holidays.txt: cannot be read");
  EXPECT_EQ(unread.Fault, FileFault::Unreadable);
  EXPECT_EQ(unread.File, "/nonexistent/holidays.txt");
  EXPECT_EQ(unread.Line, 0);
}

// Sections take the years the rest of the library takes, -4712..9999 without 0, and dates are
// written as IsoDateText writes them, with a minus before a year before 1.
TEST(HolidayFile, SectionsAndDatesOfTheWholeRange) {
  HolidayCalendar calendar;
  EXPECT_TRUE(calendar.AddText("[-4712]\nnotice: the first\noff: 元旦 -4712-01-01..-4712-01-03\n"
                               "[-100]\nnotice: x\noff: 清明节 -0100-03-05\n"
                               "[1]\nnotice: x\nwork: 元旦 -0001-12-31\n"
                               "[1582]\nnotice: x\noff: 国庆节 1582-10-03..1582-10-16\n"
                               "[9999]\nnotice: the last\noff: 元旦 9999-12-31\n",
                               "range.txt")
                  .empty());
  EXPECT_EQ(calendar.StatusOf({-4712, 1, 2}).value().Kind, DayKind::DayOff);
  EXPECT_EQ(calendar.StatusOf({-100, 3, 5}).value().Kind, DayKind::DayOff);
  EXPECT_EQ(calendar.StatusOf({-1, 12, 31}).value().Kind, DayKind::MakeUpWorkday);
  EXPECT_EQ(calendar.StatusOf({9999, 12, 31}).value().Kind, DayKind::DayOff);
  // Across the change of calendar, 1582-10-04 is followed by 1582-10-15: four days in all.
  EXPECT_EQ(calendar.YearOf(1582).value().Days.size(), 4u);
  EXPECT_EQ(calendar.YearOf(1582).value().Days[2].Date, (CivilDate{1582, 10, 15}));

  const struct {
    const char* Section;
    FileFault Fault;
  } refused[] = {
      {"[0]", FileFault::BadSection},         {"[-4713]", FileFault::BadSection}, {"[10000]", FileFault::BadSection},
      {"[+2025]", FileFault::BadSection},     {"[2025", FileFault::BadSection},   {"[]", FileFault::BadSection},
      {"[99999999999]", FileFault::BadSection},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.Section);
    HolidayCalendar held;
    const std::vector<Error> faults = held.AddText(std::string(r.Section) + "\nnotice: x\n", "range.txt");
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].Fault, r.Fault);
    EXPECT_EQ(faults[0].Text, r.Section);
  }
  // Four digits of year after the minus, and a December before -4712 that does not exist.
  for (const char* text : {"[-100]\nnotice: x\noff: 清明节 -100-03-05\n", "[-100]\nnotice: x\noff: 清明节 -001-03-05\n",
                           "[-4712]\nnotice: x\nwork: 元旦 -4713-12-31\n", "[1]\nnotice: x\nwork: 元旦 0000-12-31\n"}) {
    SCOPED_TRACE(text);
    HolidayCalendar held;
    const std::vector<Error> faults = held.AddText(text, "range.txt");
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].Fault, FileFault::BadDate);
  }
}

// A byte-order mark at the start, as some editors write one, and CR LF line ends are the
// file's own; a byte-order mark anywhere else is no section.
TEST(HolidayFile, AByteOrderMarkAndCrLfLineEnds) {
  HolidayCalendar calendar;
  EXPECT_TRUE(calendar.AddText("\xEF\xBB\xBF[2027]\r\nnotice: with a BOM\r\noff: 元旦 2027-01-01\r\n", "bom.txt").empty());
  ASSERT_TRUE(calendar.Knows(2027));
  EXPECT_EQ(calendar.YearOf(2027).value().Notices.at(0).Title, "with a BOM");
  const std::vector<Error> faults =
      calendar.AddText("[2028]\nnotice: x\n\xEF\xBB\xBF[2029]\nnotice: y\n", "late-bom.txt");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Line, 3);
  EXPECT_EQ(faults[0].Fault, FileFault::NoSectionOrKey);
  EXPECT_FALSE(calendar.Knows(2028));
}

// A file of faults tells the first MaxFaultsPerFile, then that there are more, then nothing.
TEST(HolidayFile, AtMostTwentyFaultsAFile) {
  std::string text = "[2025]\nnotice: x\n";
  for (int i = 0; i < 5000; ++i) text += "no key\n";
  text += Year2027;
  HolidayCalendar calendar;
  const std::vector<Error> faults = calendar.AddText(text, "many.txt");
  ASSERT_EQ(faults.size(), MaxFaultsPerFile + 1);
  EXPECT_EQ(faults[MaxFaultsPerFile - 1].Line, 2 + static_cast<int>(MaxFaultsPerFile));
  const Error& last = faults.back();
  EXPECT_EQ(last.Fault, FileFault::TooManyFaults);
  EXPECT_EQ(last.Line, 3 + static_cast<int>(MaxFaultsPerFile));
  EXPECT_EQ(last.Message, "many.txt:23: more than 20 faults in this file; the others are not told");
  EXPECT_FALSE(calendar.Knows(2025));
  EXPECT_TRUE(calendar.Knows(2027));
}

// A message quotes the file's text so that it can be printed: control characters and bytes
// that are no UTF-8 as \xHH, in the file's name too, and a long text cut; Error::Text and
// Error::File hold them as they are.
TEST(HolidayFile, MessagesAreSafeToPrint) {
  HolidayCalendar calendar;
  const std::string name = "evil\x1b]0;title\x07.txt";
  std::vector<Error> faults = calendar.AddText("[2025]\nnotice: x\noff: \xff\xfe 2025-01-01\n", name);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Message,
            "evil\\x1b]0;title\\x07.txt:3: 'off: \\xff\\xfe 2025-01-01' is no text: bytes that are no UTF-8, or control "
            "characters");
  EXPECT_EQ(faults[0].File, name);
  EXPECT_EQ(faults[0].Text, "off: \xff\xfe 2025-01-01");

  // 300 bytes of 春 (three bytes each): 66 of them fit in 200 bytes.
  std::string spring;
  for (int i = 0; i < 100; ++i) spring += "春";
  faults = calendar.AddText("[2025]\nnotice: x\noff: " + spring + " 2025-01-01\n", "long.txt");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Fault, FileFault::UnknownHoliday);
  EXPECT_EQ(faults[0].Text, spring.substr(0, 198) + "…");
  EXPECT_EQ(faults[0].Message, "long.txt:3: unknown holiday '" + spring.substr(0, 198) + "…'");
  // A long line of bad bytes, cut in its bytes.
  faults = calendar.AddText("[2025]\n" + std::string(5000, '\x01') + "\n", "long.txt");
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Text, std::string(200, '\x01') + "…");
  EXPECT_LT(faults[0].Message.size(), 1000u);
}

// Files under $XDG_DATA_HOME/nongli/holidays and $XDG_DATA_DIRS, the user's last and so first.
TEST(HolidayFile, UserYearsComeFromTheXdgDataDirectories) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("nongli-holidays-" + std::to_string(getpid()));
  const std::filesystem::path home = root / "home" / "nongli" / "holidays", system = root / "system" / "nongli" / "holidays";
  std::filesystem::create_directories(home);
  std::filesystem::create_directories(system);
  std::ofstream(system / "2027.txt") << Year2027;
  std::ofstream(home / "2027.txt") << "[2027]\nnotice: the user's own\noff: 元旦 2027-01-01\n";
  std::ofstream(home / "broken.txt") << "[2028]\nnotice: x\noff: 元旦 2028-13-01\n";
  std::ofstream(home / "notes.md") << "not a holiday file";
  setenv("XDG_DATA_HOME", (root / "home").c_str(), 1);
  setenv("XDG_DATA_DIRS", (root / "system").c_str(), 1);
  const auto [calendar, faults] = HolidayCalendar::WithUserYears();
  unsetenv("XDG_DATA_HOME");
  unsetenv("XDG_DATA_DIRS");
  std::filesystem::remove_all(root);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].Message.find("broken.txt:3: '2028-13-01' is no date"), std::string::npos) << faults[0].Message;
  EXPECT_EQ(calendar.YearOf(2027).value().Notices.at(0).Title, "the user's own");
  EXPECT_FALSE(calendar.Knows(2028));
}

}  // namespace
}  // namespace nongli
