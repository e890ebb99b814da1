// Shared helpers of the window tests: GB2312 literals, the two windows under a chosen
// locale, and mouse actions on the main window as a user performs them.
#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <memory>
#include <string>

#include "lunar/names.h"
#include "rtl/datetime.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/locale.h"

namespace nongli::testing {

inline std::string G(const char* utf8) { return Gb(utf8); }

// The main window and the solar-term window, started as the program starts them.
class Windows {
 public:
  explicit Windows(const char* localeName) {
    ApplyLocale(QLocale(QString::fromLatin1(localeName)));
    form1_ = std::make_unique<TForm1>();
    form2_ = std::make_unique<TForm2>();
    form1_->Show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form1_->Widget()));
  }
  ~Windows() {
    form2_.reset();
    form1_.reset();
  }
  TForm1& f1() { return *form1_; }
  TForm2& f2() { return *form2_; }

  QWindow* Window() { return form1_->Widget()->windowHandle(); }

  // Mouse actions at a point of the client area: the window system decides which
  // control is hit.
  void Click(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(Window(), b, {}, p); }
  void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mousePress(Window(), b, {}, p);
    QTest::mouseRelease(Window(), b, {}, p);
  }
  static QPoint Centre(const TControl& c) { return QPoint(c.Left() + c.Width() / 2, c.Top() + c.Height() / 2); }

  // Sets the picker as a user would by typing, then presses 浏览.
  void BrowseTo(int y, int m, int d) {
    form1_->DateTimePicker1->SetDateTime(EncodeDate(y, m, d) + 0.5);
    Click(Centre(*form1_->Button2));
  }

  // Picks a menu item of an open popup with the mouse.
  static void ChooseFrom(QMenu* menu, QAction* action) {
    ASSERT_TRUE(menu->isVisible());
    const QRect r = menu->actionGeometry(action);
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(menu, Qt::LeftButton, {}, r.center());
  }

  // Right-clicks the month area and chooses month m (1..12).
  void ChooseMonth(int m) {
    Click(QPoint(40, 30), Qt::RightButton);
    ChooseFrom(form1_->MenuMonth->Menu(), form1_->MenuMonth->Items().Items(m - 1)->Action());
  }

  // Right-clicks the year area, opens the decade's submenu and chooses the year.
  void ChooseYear(int year) {
    Click(QPoint(230, 30), Qt::RightButton);
    TMenuItem& root = form1_->MenuYear->Items();
    for (int i = 0; i < root.Count(); ++i) {
      TMenuItem* decade = root.Items(i);
      if (decade->Tag != 0 || year < std::stoi(decade->Caption()) || year > std::stoi(decade->Caption()) + 9) continue;
      OpenSubmenu(form1_->MenuYear->Menu(), decade);
      for (int j = 0; j < decade->Count(); ++j)
        if (decade->Items(j)->Tag == year) ChooseFrom(decade->Submenu(), decade->Items(j)->Action());
      return;
    }
    FAIL() << "no year item " << year;
  }

  static void OpenSubmenu(QMenu* menu, TMenuItem* item) {
    ChooseFrom(menu, item->Action());
    if (!item->Submenu()->isVisible()) QTest::mouseMove(menu, menu->actionGeometry(item->Action()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->Submenu()->isVisible(); }, 2000));
  }

  // What the grid and the info panel show, for comparing before and after an action.
  std::string Snapshot() {
    std::string s;
    for (size_t k = 1; k <= 37; ++k) {
      for (TLabel* c : {DayCells[k], LunarCells[k]})
        s += c->Caption() + "|" + std::to_string(c->Font().Color) + "|" + (c->Visible() ? "v" : "h") + ";";
    }
    for (TLabel* l : {form1_->Label15, form1_->Label16, form1_->Label17, form1_->Label20, form1_->lbl1, form1_->lbl2,
                      form1_->Label37, form1_->Label39, form1_->Label40})
      s += l->Caption() + ";";
    s += std::to_string(form1_->Shape2->Left()) + "," + std::to_string(form1_->Shape2->Top());
    return s;
  }

  // Grid position of day d of the shown month.
  int PositionOf(int d) {
    const int y = std::stoi(form1_->Label20->Caption()), m = std::stoi(form1_->Label17->Caption());
    return DayOfWeek(EncodeDate(y, m, 1)) + d - 1;
  }

 private:
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TForm2> form2_;
};

}  // namespace nongli::testing
