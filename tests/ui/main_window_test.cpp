// The main window driven with the mouse as a user drives it, under a Chinese and an
// English locale.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <map>
#include <vector>

#include "lunar/month_view.h"
#include "rtl/format.h"
#include "ui/handler_guard.h"
#include "ui_test_support.h"

namespace nongli {
namespace {

using testing::G;
using testing::Windows;

class MainWindow : public ::testing::TestWithParam<const char*> {
 protected:
  Windows w{GetParam()};
  TForm1& f = w.f1();
};

INSTANTIATE_TEST_SUITE_P(Locales, MainWindow, ::testing::Values("zh_CN", "en_US"));

TEST_P(MainWindow, StartUpShowsTodaysMonthWithTodaySelected) {
  uint16_t y, m, d;
  DecodeDate(Date(), y, m, d);
  EXPECT_EQ(SelectedYear, y);
  EXPECT_EQ(SelectedMonth, m);
  EXPECT_EQ(SelectedDay, d);
  EXPECT_EQ(f.Label20->Caption(), std::to_string(y));
  EXPECT_EQ(f.Label15->Caption(), std::to_string(y));
  EXPECT_EQ(f.Label17->Caption(), std::to_string(m));
  EXPECT_EQ(f.Label16->Caption(), std::to_string(m));
  EXPECT_EQ(YearOf(f.DateTimePicker1->DateTime()), y);
  const TLabel* today = DayCells[size_t(w.PositionOf(d))];
  EXPECT_EQ(f.Shape2->Left(), today->Left() - 1);
  EXPECT_EQ(f.Shape2->Top(), today->Top() + 1);
}

TEST_P(MainWindow, CellsLieOnTheGridAndAboveEveryOtherControl) {
  const struct {
    int position, dayLeft, dayTop, lunarLeft, lunarTop;
  } cases[] = {{1, 12, 54, 12, 72}, {7, 252, 54, 252, 72}, {8, 12, 89, 12, 107}, {37, 52, 229, 52, 247}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(DayCells[size_t(c.position)]->Left(), c.dayLeft);
    EXPECT_EQ(DayCells[size_t(c.position)]->Top(), c.dayTop);
    EXPECT_EQ(LunarCells[size_t(c.position)]->Left(), c.lunarLeft);
    EXPECT_EQ(LunarCells[size_t(c.position)]->Top(), c.lunarTop);
    EXPECT_EQ(DayCells[size_t(c.position)]->Width(), 36);
    EXPECT_EQ(DayCells[size_t(c.position)]->Height(), 19);
    EXPECT_EQ(LunarCells[size_t(c.position)]->Width(), 36);
    EXPECT_EQ(LunarCells[size_t(c.position)]->Height(), 12);
  }
  // Stacking on the panel, bottom to top, as laid out; the 74 cells above all of them.
  const std::vector<std::string> expected = {
      "image_month", "Label20", "Label16", "Image4",  "Bevel1",  "Label15", "Label23", "Label24", "Label25",
      "Label26",     "Label27", "Label28", "Label29", "Label32", "Label33", "Label34", "Shape5",  "lbl2",
      "lbl1",        "Label37", "Label38", "Label39", "Label40", "Shape2",  "lbl4",    "Label17", "day1",
      "Cnday",       "Label1",  "Button1", "Edit1",   "DateTimePicker1", "Button2"};
  std::map<const QObject*, std::string> names;
  for (TComponent* c : f.Components())
    if (auto* control = dynamic_cast<TControl*>(c)) names[control->Widget()] = c->Name.empty() ? "cell" : c->Name;
  std::vector<std::string> stacked;
  for (const QObject* child : f.Panel1->Widget()->children())
    if (names.count(child)) stacked.push_back(names[child]);
  ASSERT_EQ(stacked.size(), expected.size() + 74);
  EXPECT_EQ(std::vector<std::string>(stacked.begin(), stacked.begin() + long(expected.size())), expected);
  EXPECT_TRUE(std::all_of(stacked.begin() + long(expected.size()), stacked.end(),
                          [](const std::string& n) { return n == "cell"; }));
}

TEST_P(MainWindow, TopmostControlTakesTheMouse) {
  QWidget* panel = f.Panel1->Widget();
  EXPECT_EQ(panel->childAt(283, 25), f.lbl4->Widget());         // over Label38
  EXPECT_EQ(panel->childAt(94, 5), f.Image4->Widget());         // the year area overlaps the month area
  EXPECT_EQ(panel->childAt(70, 25), f.Label32->Widget());
  w.BrowseTo(2024, 2, 10);
  EXPECT_EQ(panel->childAt(Windows::Centre(*DayCells[14])), DayCells[14]->Widget());  // over the watermarks
  EXPECT_EQ(panel->childAt(30, 63), f.Label20->Widget());    // hidden cells take nothing
  EXPECT_EQ(panel->childAt(230, 200), f.Label16->Widget());
}

TEST_P(MainWindow, MonthMenuCaptionsComeFromTheLocale) {
  const bool chinese = std::string(GetParam()) == "zh_CN";
  const char* zh[12] = {"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};
  const char* en[12] = {"January", "February", "March",     "April",   "May",      "June",
                        "July",    "August",   "September", "October", "November", "December"};
  TMenuItem& items = f.MenuMonth->Items();
  ASSERT_EQ(items.Count(), 12);
  for (int k = 0; k < 12; ++k) {
    EXPECT_EQ(items.Items(k)->Caption(), chinese ? G(zh[k]) : std::string(en[k]));
    EXPECT_EQ(items.Items(k)->Tag, k + 1);
    EXPECT_EQ(items.Items(k)->Name, "MenuMonth_" + std::to_string(k + 1));
  }
  w.BrowseTo(1999, 3, 5);
  EXPECT_EQ(items.Items(0)->Caption(), chinese ? G("一月") : std::string("January"));
}

// Decades and years of the year menu as (decade, first year, last year).
std::vector<std::vector<int>> YearMenu(TForm1& f) {
  std::vector<std::vector<int>> out;
  TMenuItem& root = f.MenuYear->Items();
  for (int i = 0; i < root.Count(); ++i) {
    TMenuItem* decade = root.Items(i);
    std::vector<int> row = {std::stoi(decade->Caption())};
    for (int j = 0; j < decade->Count(); ++j) row.push_back(int(decade->Items(j)->Tag));
    out.push_back(row);
  }
  return out;
}

std::vector<std::vector<int>> Decades(int first) {
  std::vector<std::vector<int>> out;
  for (int c = first; c <= first + 200; c += 10) {
    std::vector<int> row = {c};
    for (int n = c; n <= c + 9; ++n) row.push_back(n);
    out.push_back(row);
  }
  return out;
}

TEST_P(MainWindow, YearMenuCoversTwoCenturiesFromThePickersCentury) {
  EXPECT_EQ(YearMenu(f), Decades(2000));  // built from the picker's stored 2015, whatever today is
  w.BrowseTo(1999, 3, 5);
  EXPECT_EQ(YearMenu(f), Decades(1900));
  w.BrowseTo(2024, 2, 10);
  EXPECT_EQ(YearMenu(f), Decades(2000));
}

TEST_P(MainWindow, PressingTheTenthOfFebruary2024SelectsTheSpringFestival) {
  w.BrowseTo(2024, 2, 1);
  ASSERT_EQ(f.Label17->Caption(), "2");
  ASSERT_EQ(w.PositionOf(10), 14);
  const std::string panel = G("选定日期为：") + DateToStr(EncodeDate(2024, 2, 10));
  struct {
    TLabel* cell;
    Qt::MouseButton button;
    int left, top;
  } presses[] = {{DayCells[14], Qt::LeftButton, 251, 90},
                 {LunarCells[14], Qt::LeftButton, 252, 91},
                 {DayCells[14], Qt::RightButton, 251, 90},
                 {LunarCells[14], Qt::MiddleButton, 252, 91}};
  for (const auto& p : presses) {
    w.Press(Windows::Centre(*DayCells[size_t(w.PositionOf(1))]));  // another day first
    ASSERT_EQ(SelectedDay, 1);
    w.Press(Windows::Centre(*p.cell), p.button);
    EXPECT_EQ(f.Shape2->Left(), p.left);
    EXPECT_EQ(f.Shape2->Top(), p.top);
    EXPECT_EQ(SelectedYear, 2024);
    EXPECT_EQ(SelectedMonth, 2);
    EXPECT_EQ(SelectedDay, 10);
    EXPECT_EQ(f.lbl1->Caption(), panel);
    EXPECT_EQ(f.lbl2->Caption(), G("甲辰年正月初一"));
    EXPECT_EQ(f.Label40->Caption(), G("甲辰龙"));
    EXPECT_EQ(f.Label37->Caption(), G("春节"));
    EXPECT_EQ(f.Label39->Caption(), G("水瓶座"));
  }
}

// 除夕 after a short (2025) and a long (2024) twelfth month, in the grid and in the info panel,
// whether the day is shown by browsing or pressed.
TEST_P(MainWindow, NewYearsEveAfterAShortAndALongTwelfthMonth) {
  const struct {
    int Year, Month, Eve;
    const char* LunarDate;
  } cases[] = {{2025, 1, 28, "甲辰年腊月廿九"}, {2024, 2, 9, "癸卯年腊月三十"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.LunarDate);
    w.BrowseTo(c.Year, c.Month, c.Eve);
    EXPECT_EQ(LunarCells[size_t(w.PositionOf(c.Eve))]->Caption(), G("除夕"));
    EXPECT_EQ(LunarCells[size_t(w.PositionOf(c.Eve + 1))]->Caption(), G("春节"));
    EXPECT_EQ(f.Label37->Caption(), G("除夕"));
    EXPECT_EQ(f.lbl2->Caption(), G(c.LunarDate));
    w.Press(Windows::Centre(*DayCells[size_t(w.PositionOf(1))]));
    EXPECT_NE(f.Label37->Caption(), G("除夕"));
    w.Press(Windows::Centre(*LunarCells[size_t(w.PositionOf(c.Eve))]));
    EXPECT_EQ(f.Label37->Caption(), G("除夕"));
    EXPECT_EQ(f.lbl2->Caption(), G(c.LunarDate));
  }
}

TEST_P(MainWindow, PressingADayWithoutFestivalEmptiesTheFestivalLine) {
  w.BrowseTo(2024, 2, 10);
  ASSERT_EQ(f.Label37->Caption(), G("春节"));
  std::vector<std::string> grid;
  for (size_t k = 1; k <= 37; ++k) grid.push_back(LunarCells[k]->Caption());
  w.Press(Windows::Centre(*LunarCells[size_t(w.PositionOf(5))]));
  EXPECT_EQ(SelectedDay, 5);
  EXPECT_EQ(f.lbl2->Caption(), G("癸卯年腊月廿六"));
  EXPECT_EQ(f.Label37->Caption(), "");
  // A press is no redraw: the cells keep their texts.
  for (size_t k = 1; k <= 37; ++k) EXPECT_EQ(LunarCells[k]->Caption(), grid[k - 1]);
  w.Press(Windows::Centre(*DayCells[size_t(w.PositionOf(4))]));
  EXPECT_EQ(f.Label37->Caption(), G("立春"));
}

TEST_P(MainWindow, ConvertWritesTheLunarDateAndChangesNothingElse) {
  w.BrowseTo(2024, 2, 10);
  f.DateTimePicker1->SetDateTime(EncodeDate(2024, 2, 9) + 0.25);
  const std::string before = w.Snapshot();
  const uint16_t selection[3] = {SelectedYear, SelectedMonth, SelectedDay};
  w.Click(Windows::Centre(*f.Button1));
  EXPECT_EQ(f.Edit1->Text(), G("癸卯年腊月三十"));
  EXPECT_EQ(w.Snapshot(), before);
  EXPECT_EQ(SelectedYear, selection[0]);
  EXPECT_EQ(SelectedMonth, selection[1]);
  EXPECT_EQ(SelectedDay, selection[2]);
}

TEST_P(MainWindow, MonthMenuCutsTheSelectedDayToTheMonthsLength) {
  w.BrowseTo(2023, 1, 31);
  w.Press(Windows::Centre(*DayCells[size_t(w.PositionOf(31))]));
  ASSERT_EQ(SelectedDay, 31);
  w.ChooseMonth(2);
  EXPECT_EQ(f.Label20->Caption(), "2023");
  EXPECT_EQ(f.Label17->Caption(), "2");
  EXPECT_EQ(f.Shape2->Left(), DayCells[size_t(w.PositionOf(28))]->Left() - 1);
  EXPECT_EQ(f.Shape2->Top(), DayCells[size_t(w.PositionOf(28))]->Top() + 1);
  EXPECT_EQ(SelectedDay, 31);
  w.ChooseMonth(3);
  EXPECT_EQ(f.Label17->Caption(), "3");
  EXPECT_EQ(f.Shape2->Top(), DayCells[size_t(w.PositionOf(31))]->Top() + 1);
  EXPECT_EQ(f.Shape2->Left(), DayCells[size_t(w.PositionOf(31))]->Left() - 1);
}

TEST_P(MainWindow, BrowsingKeepsTheSelectionForTheMenus) {
  w.BrowseTo(2024, 2, 1);
  w.Press(Windows::Centre(*DayCells[size_t(w.PositionOf(10))]));
  w.BrowseTo(1999, 3, 20);
  EXPECT_EQ(f.Label20->Caption(), "1999");
  EXPECT_EQ(f.Label17->Caption(), "3");
  w.ChooseMonth(2);
  EXPECT_EQ(f.Label20->Caption(), "2024");
  EXPECT_EQ(f.Label17->Caption(), "2");
  EXPECT_EQ(f.Shape2->Left(), 251);
  EXPECT_EQ(f.Shape2->Top(), 90);
  EXPECT_EQ(f.Label37->Caption(), G("春节"));
}

TEST_P(MainWindow, YearItemsChangeTheYearAndDecadeItemsDoNothing) {
  w.BrowseTo(2024, 2, 1);
  w.Press(Windows::Centre(*DayCells[size_t(w.PositionOf(10))]));
  const std::string before = w.Snapshot();
  w.Click(QPoint(230, 30), Qt::RightButton);
  TMenuItem* decade = f.MenuYear->Items().Items(3);  // 2030
  ASSERT_EQ(decade->Caption(), "2030");
  Windows::OpenSubmenu(f.MenuYear->Menu(), decade);
  EXPECT_EQ(w.Snapshot(), before);
  EXPECT_EQ(SelectedYear, 2024);
  f.MenuYear->Menu()->close();
  w.ChooseYear(2033);
  EXPECT_EQ(SelectedYear, 2033);
  EXPECT_EQ(f.Label20->Caption(), "2033");
  EXPECT_EQ(f.Label17->Caption(), "2");
  EXPECT_EQ(f.Shape2->Top(), DayCells[size_t(w.PositionOf(10))]->Top() + 1);
}

TEST_P(MainWindow, AYearPastTheCalendarsEndReportsAnErrorAndKeepsTheGrid) {
  w.BrowseTo(9950, 6, 15);
  ASSERT_EQ(f.Label20->Caption(), "9950");
  const std::string before = w.Snapshot();
  // The message box the user sees, closed as the user closes it.
  QString shown;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      box->accept();
    }
  });
  poll.start(10);
  w.ChooseYear(10000);
  poll.stop();
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_EQ(SelectedYear, 10000);
  EXPECT_EQ(w.Snapshot(), before);
  // The program carries on.
  w.ChooseYear(9951);
  EXPECT_EQ(f.Label20->Caption(), "9951");
}

TEST_P(MainWindow, TodayLinkReturnsToTheCurrentMonth) {
  for (TLabel* link : {f.lbl4, f.Label38}) {
    w.BrowseTo(1999, 3, 20);
    const uint16_t selection[3] = {SelectedYear, SelectedMonth, SelectedDay};
    // Label38 lies under lbl4, so a click reaches it only with lbl4 hidden.
    f.lbl4->SetVisible(link == f.lbl4);
    const TDateTime before = Now();
    w.Click(Windows::Centre(*link));
    uint16_t y, m, d;
    DecodeDate(Date(), y, m, d);
    EXPECT_EQ(f.Label20->Caption(), std::to_string(y));
    EXPECT_EQ(f.Label17->Caption(), std::to_string(m));
    EXPECT_EQ(f.Shape2->Top(), DayCells[size_t(w.PositionOf(d))]->Top() + 1);
    EXPECT_GE(f.DateTimePicker1->DateTime(), before);
    EXPECT_LE(f.DateTimePicker1->DateTime(), Now());
    EXPECT_EQ(SelectedYear, selection[0]);
    EXPECT_EQ(SelectedMonth, selection[1]);
    EXPECT_EQ(SelectedDay, selection[2]);
    EXPECT_EQ(YearMenu(f), Decades(y / 100 * 100));
  }
}

TEST_P(MainWindow, GridShowsTheMonthModel) {
  const int months[][2] = {{2024, 2}, {2024, 6}, {2015, 2}, {2025, 3}, {2003, 2}, {2033, 12}};
  for (const auto& ym : months) {
    SCOPED_TRACE(std::to_string(ym[0]) + "-" + std::to_string(ym[1]));
    w.BrowseTo(ym[0], ym[1], 1);
    const MonthView v = BuildMonthView(EncodeDate(ym[0], ym[1], 1));
    for (size_t k = 1; k <= 37; ++k) {
      EXPECT_EQ(DayCells[k]->Visible(), v.Cells[k].Visible) << k;
      EXPECT_EQ(LunarCells[k]->Visible(), v.Cells[k].Visible) << k;
      EXPECT_EQ(DayCells[k]->Font().Height, 15);
      if (!v.Cells[k].Visible) continue;
      EXPECT_EQ(DayCells[k]->Caption(), v.Cells[k].DayText) << k;
      EXPECT_EQ(LunarCells[k]->Caption(), v.Cells[k].LunarText) << k;
      EXPECT_EQ(DayCells[k]->Font().Color, v.Cells[k].DayColor) << k;
      EXPECT_EQ(LunarCells[k]->Font().Color, v.Cells[k].LunarColor) << k;
      EXPECT_EQ(DayCells[k]->Tag, v.Cells[k].Day);
      EXPECT_EQ(LunarCells[k]->Tag, v.Cells[k].Day);
    }
  }
  // February 2015 fills positions 1..28; March 2025 ends on the grid's last cell.
  w.BrowseTo(2015, 2, 1);
  EXPECT_TRUE(DayCells[28]->Visible());
  EXPECT_FALSE(DayCells[29]->Visible());
  w.BrowseTo(2025, 3, 1);
  EXPECT_FALSE(DayCells[6]->Visible());
  EXPECT_EQ(DayCells[37]->Caption(), "31");
  w.BrowseTo(2024, 2, 10);
  EXPECT_EQ(LunarCells[14]->Caption(), G("春节"));
  EXPECT_EQ(LunarCells[14]->Font().Color, ColorFuchsia);
  EXPECT_EQ(LunarCells[13]->Caption(), G("除夕"));
}

TEST_P(MainWindow, RightClicksOnTheHeaderOpenTheMenusAtThePointer) {
  f.SetPosition(0, 0);  // room on the test screen for the menus to open where asked
  struct {
    QPoint at;
    TPopupMenu* menu;
  } areas[] = {{{5, 35}, f.MenuMonth},   {{93, 5}, f.MenuMonth},  {{70, 25}, f.MenuMonth},
               {{20, 15}, f.MenuMonth},  {{94, 5}, f.MenuYear},   {{150, 15}, f.MenuYear},
               {{215, 20}, f.MenuYear},  {{247, 39}, f.MenuYear}};
  for (const auto& a : areas) {
    SCOPED_TRACE(std::to_string(a.at.x()) + "," + std::to_string(a.at.y()));
    w.Click(a.at, Qt::LeftButton);
    EXPECT_FALSE(f.MenuMonth->Menu()->isVisible());
    EXPECT_FALSE(f.MenuYear->Menu()->isVisible());
    w.Click(a.at, Qt::RightButton);
    ASSERT_TRUE(a.menu->Menu()->isVisible());
    EXPECT_EQ(a.menu->Menu()->pos(), f.Widget()->mapToGlobal(a.at));
    a.menu->Menu()->close();
  }
}

TEST_P(MainWindow, AnErrorInAHandlerIsReportedAndTheWindowCarriesOn) {
  std::vector<std::string> messages;
  ErrorReporter previous = SetErrorReporter([&](const std::string& m) { messages.push_back(m); });
  w.BrowseTo(2024, 2, 10);
  f.Label17->SetCaption("x");  // the shown month is no number any more
  w.Press(Windows::Centre(*DayCells[14]));
  EXPECT_EQ(messages.size(), 1u);
  // The highlight moved before the error; the rest of the handler did not run.
  EXPECT_EQ(f.Shape2->Left(), 251);
  w.Click(Windows::Centre(*f.Button1));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_FALSE(f.Edit1->Text().empty());
  SetErrorReporter(previous);
}

}  // namespace
}  // namespace nongli

namespace nongli {
namespace {

// Where the date separator is no '/' and the year does not come first, browsing still
// rebuilds the year menu: its base date is made, not parsed.
TEST(MainWindowDottedLocale, BrowsingRebuildsTheMenus) {
  std::vector<std::string> messages;
  ErrorReporter previous = SetErrorReporter([&](const std::string& m) { messages.push_back(m); });
  testing::Windows w("de_DE");
  w.BrowseTo(1999, 3, 5);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(YearMenu(w.f1()), Decades(1900));
  EXPECT_EQ(w.f1().MenuMonth->Items().Items(0)->Caption(), "Januar");
  EXPECT_EQ(w.f1().Label20->Caption(), "1999");
  EXPECT_EQ(w.f1().lbl1->Caption(), testing::G("选定日期为：") + "05.03.99");
  SetErrorReporter(previous);
}

}  // namespace
}  // namespace nongli
