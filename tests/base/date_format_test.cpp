#include "rtl/format.h"

#include <gtest/gtest.h>

#include "rtl/encoding.h"

namespace nongli {
namespace {

class FormatTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = FormatSettings; }
  void TearDown() override { FormatSettings = saved_; }
  FormatSettingsRecord saved_;
};

TEST_F(FormatTest, PatternsOfTheCalendar) {
  const TDateTime date = EncodeDate(2024, 2, 4);
  EXPECT_EQ(FormatDateTime("yyyy", date), "2024");
  EXPECT_EQ(FormatDateTime("mm", date), "02");
  EXPECT_EQ(FormatDateTime("dd", date), "04");
  EXPECT_EQ(FormatDateTime("m", date), "2");
  EXPECT_EQ(FormatDateTime("yy-mm-dd", date), "24-02-04");
  EXPECT_EQ(FormatDateTime("mmmm", date), "February");
  EXPECT_EQ(FormatDateTime("yyyy", EncodeDate(5, 1, 1)), "0005");
}

TEST_F(FormatTest, LongMonthNamesComeFromTheLocale) {
  FormatSettings.LongMonthNames[0] = Utf8ToGb("一月");
  EXPECT_EQ(FormatDateTime("mmmm", EncodeDate(2023, 1, 1)), Utf8ToGb("一月"));
}

TEST_F(FormatTest, ShortDateUsesTheLocaleSeparatorAndOrder) {
  const TDateTime date = EncodeDate(2024, 2, 10) + 0.4;
  EXPECT_EQ(DateToStr(date), "2024/2/10");
  FormatSettings.DateSeparator = '.';
  FormatSettings.ShortDateFormat = "dd/mm/yyyy";
  EXPECT_EQ(DateToStr(date), "10.02.2024");
  FormatSettings.ShortDateFormat = "yyyy'年'm'月'd'日'";
  EXPECT_EQ(DateToStr(date), "2024年2月10日");
}

TEST_F(FormatTest, TimeOfDay) { EXPECT_EQ(FormatDateTime("hh:nn:ss", EncodeDate(2024, 1, 1) + 0.75), "18:00:00"); }

}  // namespace
}  // namespace nongli
