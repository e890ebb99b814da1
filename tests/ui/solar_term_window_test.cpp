// The solar-term window opened from the main window's info panel.
#include <QTest>

#include "lunar/report.h"
#include "ui_test_support.h"

namespace nongli {
namespace {

using testing::G;
using testing::Windows;

class SolarTermWindow : public ::testing::TestWithParam<const char*> {
 protected:
  Windows w{GetParam()};
  TForm1& f = w.f1();
  TForm2& f2 = w.f2();
  QPoint label1 = Windows::Centre(*w.f1().Label1);
};

INSTANTIATE_TEST_SUITE_P(Locales, SolarTermWindow, ::testing::Values("zh_CN", "en_US"));

const char* const Header = "节气  节气的阳历时间      节气  节气的阳历时间      月份      开始日期及时辰";

TEST_P(SolarTermWindow, ShowsTheReportOfThePickersYearOnceOverTheMainWindow) {
  EXPECT_FALSE(f2.Showing());
  EXPECT_EQ(G(Header).size(), 76u);
  f.SetPosition(40, 30);
  w.BrowseTo(2024, 7, 1);
  w.Click(label1);
  w.Click(label1);  // a second opening refills, it does not append
  ASSERT_TRUE(f2.Showing());
  EXPECT_EQ(f2.Caption(), G("2024年24节气时辰表："));
  EXPECT_EQ(f2.FormLeft(), f.FormLeft());
  EXPECT_EQ(f2.FormTop(), f.FormTop());
  std::string report;
  BuildSolarTermReport(2024, report);
  EXPECT_EQ(f2.Memo1->Text(), G(Header) + "\r\n" + report + "\r\n");
  EXPECT_EQ(report.substr(0, 13), G("大雪: 2023-12"));
}

TEST_P(SolarTermWindow, ListsThePickersYearNotTheShownYear) {
  w.BrowseTo(2024, 2, 1);
  w.ChooseYear(2033);
  ASSERT_EQ(f.Label20->Caption(), "2033");
  w.Click(label1);
  EXPECT_EQ(f2.Caption(), G("2024年24节气时辰表："));
}

TEST_P(SolarTermWindow, ClosingHidesItAndTheMainWindowStaysUsable) {
  w.BrowseTo(2024, 2, 1);
  w.Click(label1);
  ASSERT_TRUE(f2.Showing());
  QTest::mouseClick(f2.Button1->Button(), Qt::LeftButton);
  EXPECT_FALSE(f2.Showing());
  EXPECT_FALSE(f2.Memo1->Text().empty());  // keeps its text until the next opening
  w.Click(label1);
  EXPECT_TRUE(f2.Showing());
  f2.Widget()->close();  // by the title bar
  EXPECT_FALSE(f2.Showing());
  EXPECT_TRUE(f.Showing());
  w.Press(Windows::Centre(*DayCells[size_t(w.PositionOf(10))]));
  EXPECT_EQ(SelectedDay, 10);
}

}  // namespace
}  // namespace nongli
