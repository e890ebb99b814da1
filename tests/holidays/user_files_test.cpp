// The user's holiday files as WithUserYears and AddFile read them: only regular files, within
// the limits of holidays.h, each once; a year in two files of a folder is kept from neither;
// a folder that cannot be read is told. Each test has a folder of its own, and pins the XDG
// variables to it.
#include <nongli/holidays.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "printers.h"

namespace nongli {
namespace {

namespace fs = std::filesystem;

std::string Section(int year, const std::string& notice = "x") {
  const std::string y = std::to_string(year);
  return "[" + y + "]\nnotice: " + notice + "\noff: 元旦 " + y + "-01-01\n";
}

// A home folder and a system folder of holiday files, as $XDG_DATA_HOME and $XDG_DATA_DIRS.
class UserFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::path(::testing::TempDir()) / ("nongli-user-files-" + std::string(test->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(Home());
    fs::create_directories(System());
    Pin("XDG_DATA_HOME", (root_ / "home").string());
    Pin("XDG_DATA_DIRS", (root_ / "system").string());
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    std::error_code ignored;
    fs::permissions(Home(), fs::perms::owner_all, ignored);
    fs::remove_all(root_);
  }

  fs::path Home() const { return root_ / "home" / "nongli" / "holidays"; }
  fs::path System() const { return root_ / "system" / "nongli" / "holidays"; }
  void Write(const fs::path& file, const std::string& text) const { std::ofstream(file, std::ios::binary) << text; }

  HolidayCalendar Read(std::vector<Error>& faults) const {
    UserHolidays user = HolidayCalendar::WithUserYears();
    faults.insert(faults.end(), user.Faults.begin(), user.Faults.end());
    return std::move(user.Calendar);
  }

  fs::path root_;

 private:
  void Pin(const std::string& name, const std::string& value) {
    const char* old = std::getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// What is not a regular file of at most MaxHolidayFileBytes is one fault and is not read: a
// FIFO (which would block a reader until a writer came), a link to /dev/zero (which never
// ends), a folder, a file one byte too large. The files beside them are read.
TEST_F(UserFiles, OnlyRegularFilesWithinTheLimitAreRead) {
  ASSERT_EQ(mkfifo((Home() / "fifo.txt").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Home() / "zero.txt");
  fs::create_directory(Home() / "folder.txt");
  std::string large = Section(2030);
  large += std::string(MaxHolidayFileBytes + 1 - large.size(), '#');
  Write(Home() / "large.txt", large);
  std::string largest = Section(2031);
  largest += std::string(MaxHolidayFileBytes - largest.size() - 1, '#') + "\n";
  ASSERT_EQ(largest.size(), MaxHolidayFileBytes);
  Write(Home() / "largest.txt", largest);
  fs::create_symlink(Home() / "missing", Home() / "dangling.txt");
  Write(Home() / "year.txt", Section(2027));

  std::vector<Error> faults;
  const HolidayCalendar calendar = Read(faults);
  const struct {
    const char* Name;
    FileFault Fault;
    const char* What;
  } expected[] = {
      {"dangling.txt", FileFault::Unreadable, "cannot be read"},
      {"fifo.txt", FileFault::NotRegularFile, "is no regular file (a FIFO, a device or a folder), not read"},
      {"folder.txt", FileFault::NotRegularFile, "is no regular file (a FIFO, a device or a folder), not read"},
      {"large.txt", FileFault::TooLarge, "is larger than 1048576 bytes, not read"},
      {"zero.txt", FileFault::NotRegularFile, "is no regular file (a FIFO, a device or a folder), not read"},
  };
  ASSERT_EQ(faults.size(), std::size(expected));
  for (size_t i = 0; i < faults.size(); ++i) {
    const std::string path = (Home() / expected[i].Name).string();
    EXPECT_EQ(faults[i].Code, ErrorCode::BadHolidayFile);
    EXPECT_EQ(faults[i].File, path);
    EXPECT_EQ(faults[i].Line, 0);
    EXPECT_EQ(faults[i].Fault, expected[i].Fault);
    EXPECT_EQ(faults[i].Message, path + ": " + expected[i].What);
  }
  EXPECT_TRUE(calendar.Knows(2027));
  EXPECT_TRUE(calendar.Knows(2031));
  EXPECT_FALSE(calendar.Knows(2030));

  // AddFile reads as WithUserYears does.
  HolidayCalendar added;
  EXPECT_EQ(added.AddFile((Home() / "fifo.txt").string()).at(0).Fault, FileFault::NotRegularFile);
  EXPECT_EQ(added.AddFile((Home() / "zero.txt").string()).at(0).Fault, FileFault::NotRegularFile);
  EXPECT_EQ(added.AddFile((Home() / "large.txt").string()).at(0).Fault, FileFault::TooLarge);
  EXPECT_TRUE(added.AddFile((Home() / "largest.txt").string()).empty());
  EXPECT_TRUE(added.Knows(2031));
}

// Of a folder's files, the first MaxHolidayFiles by name are read; the rest are one fault.
TEST_F(UserFiles, AtMostAThousandFilesAFolder) {
  for (int i = 0; i <= static_cast<int>(MaxHolidayFiles); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "y%04d.txt", i);
    Write(Home() / name, Section(3000 + i));
  }
  Write(Home() / "notes.md", "not read, not counted");
  std::vector<Error> faults;
  const HolidayCalendar calendar = Read(faults);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Fault, FileFault::TooManyFiles);
  EXPECT_EQ(faults[0].File, Home().string());
  EXPECT_EQ(faults[0].Line, 0);
  EXPECT_EQ(faults[0].Message,
            Home().string() + ": holds more than 1000 files *.txt; those after the first 1000 by name are not read");
  EXPECT_TRUE(calendar.Knows(3000));
  EXPECT_TRUE(calendar.Knows(3999));
  EXPECT_FALSE(calendar.Knows(4000));
  EXPECT_EQ(calendar.KnownYears().size(), HolidayCalendar().KnownYears().size() + MaxHolidayFiles);
}

// A year in two files of a folder is a fault of the second that names the first, and neither
// is kept, nor the year held before (here the shipped 2024). A third file is the same fault.
TEST_F(UserFiles, AYearInTwoFilesIsKeptFromNeither) {
  Write(Home() / "a.txt", Section(2024, "from a") + Section(2027, "from a"));
  Write(Home() / "b.txt", "# b\n" + Section(2028) + Section(2024, "from b"));
  Write(Home() / "c.txt", Section(2024, "from c"));
  std::vector<Error> faults;
  const HolidayCalendar calendar = Read(faults);
  ASSERT_EQ(faults.size(), 2u);
  const std::string a = (Home() / "a.txt").string(), b = (Home() / "b.txt").string(), c = (Home() / "c.txt").string();
  EXPECT_EQ(faults[0].Fault, FileFault::YearInTwoFiles);
  EXPECT_EQ(faults[0].File, b);
  EXPECT_EQ(faults[0].OtherFile, a);
  EXPECT_EQ(faults[0].Line, 5);
  EXPECT_EQ(faults[0].Year, 2024);
  EXPECT_EQ(faults[0].Message, b + ":5: the section [2024] is in " + a + " too; neither is kept");
  EXPECT_EQ(faults[1].File, c);
  EXPECT_EQ(faults[1].OtherFile, a);
  EXPECT_FALSE(calendar.Knows(2024));
  EXPECT_FALSE(calendar.StatusOf({2024, 2, 12}).value().Known);
  EXPECT_EQ(calendar.YearOf(2027).value().File, a);
  EXPECT_EQ(calendar.YearOf(2028).value().File, b);
}

// A year in the system's folder and in the user's is the user's: the more important folder
// replaces, as the XDG directories are meant. A fault in the user's year drops the system's.
TEST_F(UserFiles, TheUsersFolderReplacesTheSystems) {
  Write(System() / "years.txt", Section(2027, "the system's") + Section(2028, "the system's"));
  Write(Home() / "years.txt", Section(2027, "the user's") + "[2028]\nnotice: x\noff: 元旦 2028-13-01\n");
  std::vector<Error> faults;
  const HolidayCalendar calendar = Read(faults);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Fault, FileFault::BadDate);
  EXPECT_EQ(calendar.YearOf(2027).value().Notices.at(0).Title, "the user's");
  EXPECT_FALSE(calendar.Knows(2028));
}

// A file of two names in the folders is read once: its years are in no two files.
TEST_F(UserFiles, AFileIsReadOnceUnderAnyName) {
  Write(Home() / "b.txt", Section(2027));
  fs::create_symlink(Home() / "b.txt", Home() / "a.txt");
  fs::create_symlink(Home() / "b.txt", System() / "c.txt");
  std::vector<Error> faults;
  const HolidayCalendar calendar = Read(faults);
  EXPECT_TRUE(faults.empty()) << faults.at(0).Message;
  EXPECT_TRUE(calendar.Knows(2027));
  EXPECT_EQ(calendar.YearOf(2027).value().File, (System() / "c.txt").string());
}

// A holidays folder that cannot be read is told, with Line 0; the other folders are read. A
// folder that does not exist is nothing to tell.
TEST_F(UserFiles, AFolderThatCannotBeReadIsTold) {
  Write(System() / "years.txt", Section(2027));
  fs::remove(Home());
  Write(Home(), Section(2028));  // a file where the folder should be
  std::vector<Error> faults;
  HolidayCalendar calendar = Read(faults);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].Fault, FileFault::Unreadable);
  EXPECT_EQ(faults[0].File, Home().string());
  EXPECT_EQ(faults[0].Line, 0);
  EXPECT_EQ(faults[0].Message, Home().string() + ": cannot be read");
  EXPECT_TRUE(calendar.Knows(2027));
  EXPECT_FALSE(calendar.Knows(2028));

  fs::remove(Home());
  faults.clear();
  calendar = Read(faults);
  EXPECT_TRUE(faults.empty());
  EXPECT_TRUE(calendar.Knows(2027));
}

// A folder without permission to read it; root reads it anyway, so the test says nothing then.
TEST_F(UserFiles, AFolderWithoutPermissionIsTold) {
  Write(Home() / "years.txt", Section(2027));
  fs::permissions(Home(), fs::perms::none);
  const auto told = [&] {
    std::vector<Error> faults;
    const HolidayCalendar calendar = Read(faults);
    return faults.size() == 1 && faults[0].Fault == FileFault::Unreadable && faults[0].File == Home().string() &&
           !calendar.Knows(2027);
  };
  if (geteuid() != 0) {
    EXPECT_TRUE(told());
    return;
  }
  // Root reads a folder of mode 000: a child that has given up root reads it as a user would.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t Nobody = 65534;
    if (setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(2);
    _exit(told() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not told as the one unreadable folder; 2: could not give up root";
}

// The faults of a file, with the years it shares with another, are MaxFaultsPerFile at most.
TEST_F(UserFiles, AtMostTwentyFaultsAFileWithTheYearsOfAnother) {
  std::string years;
  for (int year = 3000; year < 3030; ++year) years += Section(year);
  Write(Home() / "a.txt", years);
  Write(Home() / "b.txt", years);
  std::vector<Error> faults;
  const HolidayCalendar calendar = Read(faults);
  ASSERT_EQ(faults.size(), MaxFaultsPerFile + 1);
  EXPECT_EQ(faults.front().Fault, FileFault::YearInTwoFiles);
  EXPECT_EQ(faults.back().Fault, FileFault::TooManyFaults);
  EXPECT_EQ(faults.back().File, (Home() / "b.txt").string());
  for (int year = 3000; year < 3030; ++year) EXPECT_FALSE(calendar.Knows(year)) << year;
}

}  // namespace
}  // namespace nongli
