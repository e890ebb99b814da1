// The window layer: texts, colours, sizes, fonts, mouse routing, menus, the picker and
// the error box, each in the units the window code uses.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "lunar/names.h"
#include "rtl/datetime.h"
#include "rtl/errors.h"
#include "ui/colors.h"
#include "ui/date_picker.h"
#include "ui/form.h"
#include "ui/handler_guard.h"
#include "ui/label.h"
#include "ui/memo.h"
#include "ui/menu.h"
#include "ui/panel.h"
#include "ui/shape.h"

namespace nongli {
namespace {

class TestForm : public TForm {
 public:
  TestForm() {
    SetClientSize(200, 100);
    panel = new TPanel(this);
    panel->SetParent(this);
    panel->SetBounds(0, 0, 200, 100);
    panel->SetColor(clWhite);
  }
  TPanel* panel;
};

QImage Render(TForm& form) { return form.Widget()->grab().toImage(); }

TEST(Colors, NumbersAreBlueGreenRed) {
  EXPECT_EQ(ToQColor(16733011), QColor(83, 83, 255));
  EXPECT_EQ(ToQColor(8512126), QColor(126, 226, 129));
  EXPECT_EQ(ToQColor(clSkyBlue), QColor(166, 202, 240));
  EXPECT_EQ(ToQColor(33023), QColor(255, 128, 0));
  EXPECT_EQ(FromQColor(QColor(255, 232, 221)), 14543103u);
}

TEST(Fonts, MissingWindowsFacesFallBackToFacesWithTheirGlyphs) {
  const struct {
    const char* face;
    const char16_t glyph;
  } cases[] = {{"宋体", u'节'}, {"MS Sans Serif", u'今'}, {"Arial Black", u'8'}, {"Arial", u'8'}};
  for (const auto& c : cases) {
    const QFont font = ToQFont(TFont{Gb(c.face), 12, 0, clBlack});
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar(c.glyph))) << c.face << " -> " << QFontInfo(font).family().toStdString();
  }
  EXPECT_GE(QFontInfo(ToQFont(TFont{"Arial Black", 28, 0, clBlue})).weight(), int(QFont::Bold));
  EXPECT_EQ(QFontInfo(ToQFont(TFont{Gb("宋体"), 12, 0, clBlack})).pixelSize(), 12);
}

TEST(Label, KeepsItsCaptionAsGbBytesAndSizesToIt) {
  TestForm form;
  auto* label = new TLabel(&form);
  label->SetParent(form.panel);
  label->SetFont(TFont{Gb("宋体"), 12, 0, clFuchsia});
  label->SetCaption(Gb("甲辰年正月初一"));
  EXPECT_EQ(label->Caption(), Gb("甲辰年正月初一"));
  EXPECT_EQ(label->DisplayText(), QString::fromUtf8("甲辰年正月初一"));
  EXPECT_EQ(label->Width(), 7 * 12);
  const int oneLine = label->Height();
  label->SetCaption(Gb("点击\r\n查看\r\n节气"));
  EXPECT_EQ(label->Height(), 3 * oneLine);
  label->SetAutoSize(false);
  label->SetBounds(5, 6, 30, 20);
  label->SetCaption(Gb("春节"));
  EXPECT_EQ(label->Width(), 30);
  EXPECT_EQ(label->Widget()->geometry(), QRect(5, 6, 30, 20));
}

TEST(Label, TransparentLabelsShowWhatLiesBeneath) {
  TestForm form;
  auto* shape = new TShape(&form);
  shape->SetParent(form.panel);
  shape->SetBounds(0, 0, 100, 50);
  shape->SetBrushColor(clSkyBlue);
  shape->SetPenColor(clBlack);
  auto* opaque = new TLabel(&form);
  opaque->SetParent(form.panel);
  opaque->SetAutoSize(false);
  opaque->SetBounds(10, 10, 20, 20);
  auto* clear = new TLabel(&form);
  clear->SetParent(form.panel);
  clear->SetAutoSize(false);
  clear->SetBounds(40, 10, 20, 20);
  clear->SetTransparent(true);
  const QImage image = Render(form);
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));         // outline
  EXPECT_EQ(image.pixelColor(99, 49), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(5, 5), ToQColor(clSkyBlue));     // fill
  EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 255, 255));  // the label's own colour
  EXPECT_EQ(image.pixelColor(45, 15), ToQColor(clSkyBlue));
  EXPECT_EQ(image.pixelColor(150, 80), QColor(255, 255, 255));  // the panel
}

TEST(Control, TopmostTakesTheMouseAndEveryButtonRaisesMouseDown) {
  TestForm form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Widget()));
  std::vector<std::string> events;
  auto make = [&](const char* name) {
    auto* l = new TLabel(&form);
    l->Name = name;
    l->SetParent(form.panel);
    l->SetAutoSize(false);
    l->SetBounds(10, 10, 50, 50);
    l->SetTransparent(true);
    l->OnClick = [&events](TObject* s) { events.push_back(s->Name + " click"); };
    l->OnMouseDown = [&events](TObject* s, TMouseButton b, TShiftState, int x, int y) {
      events.push_back(s->Name + " down " + std::to_string(int(b)) + " " + std::to_string(x) + "," + std::to_string(y));
    };
    return l;
  };
  make("under");
  TLabel* over = make("over");
  QWindow* window = form.Widget()->windowHandle();
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 30));
  QTest::mouseClick(window, Qt::RightButton, {}, QPoint(20, 30));
  over->SetVisible(false);
  QTest::mouseClick(window, Qt::MiddleButton, {}, QPoint(20, 30));
  const std::vector<std::string> expected = {"over down 0 10,20", "over click", "over down 1 10,20",
                                             "under down 2 10,20"};
  EXPECT_EQ(events, expected);
}

TEST(Handlers, AnEscapingErrorIsReportedOnceAndTheRestGoesOn) {
  std::vector<std::string> messages;
  ErrorReporter previous = SetErrorReporter([&](const std::string& m) { messages.push_back(m); });
  int after = 0;
  RunHandler([] { throw std::runtime_error("not a date"); });
  RunHandler([&] { ++after; });
  RunHandler([] { throw EConvertError(Gb("'二月' is not a valid integer value")); });
  RunHandler([] {
    TComponent c(nullptr);
    (void)dynamic_cast<TLabel&>(c);
  });
  SetErrorReporter(previous);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], "not a date");
  EXPECT_EQ(messages[1], "'二月' is not a valid integer value");
  EXPECT_EQ(messages[2], "Invalid class typecast");
  EXPECT_EQ(after, 1);
}

TEST(Menu, ItemsAreComponentsAndClearingFreesSubmenus) {
  TestForm form;
  auto* popup = new TPopupMenu(&form);
  const size_t base = form.Components().size();
  int clicked = 0;
  for (int c = 0; c < 3; ++c) {
    auto* decade = new TMenuItem(&form);
    decade->SetCaption(std::to_string(2000 + 10 * c));
    popup->Items().Add(decade);
    for (int n = 0; n < 10; ++n) {
      auto* item = new TMenuItem(&form);
      item->Tag = 2000 + 10 * c + n;
      item->OnClick = [&clicked](TObject* s) { clicked = int(s->Tag); };
      decade->Add(item);
    }
  }
  EXPECT_EQ(form.Components().size(), base + 33);
  EXPECT_EQ(popup->Menu()->actions().size(), 3);
  popup->Items().Items(1)->Items(4)->Action()->trigger();
  EXPECT_EQ(clicked, 2014);
  popup->Items().Clear();
  EXPECT_EQ(form.Components().size(), base);
  EXPECT_TRUE(popup->Menu()->actions().isEmpty());
}

TEST(Memo, EachAddedTextEndsALine) {
  TestForm form;
  auto* memo = new TMemo(&form);
  memo->SetParent(&form);
  memo->LinesAdd(Gb("节气"));
  memo->LinesAdd("a\r\nb\r\n");
  EXPECT_EQ(memo->Text(), Gb("节气") + "\r\na\r\nb\r\n\r\n");
  memo->Clear();
  memo->LinesAdd("x");
  EXPECT_EQ(memo->Text(), "x\r\n");
}

TEST(DatePicker, KeepsTheTimeOfDayWhenTheUserChangesTheDate) {
  TestForm form;
  auto* picker = new TDateTimePicker(&form);
  picker->SetParent(form.panel);
  picker->SetDateTime(42005.560528588);
  EXPECT_DOUBLE_EQ(picker->DateTime(), 42005.560528588);
  EXPECT_EQ(picker->Editor()->date(), QDate(2015, 1, 1));
  EXPECT_FALSE(picker->Editor()->calendarPopup());
  picker->Editor()->stepBy(1);  // the spin button's step on the section under the cursor
  const TDateTime v = picker->DateTime();
  EXPECT_NEAR(v - std::floor(v), 0.560528588, 1e-9);
  EXPECT_NE(std::floor(v), 42005.0);
  EXPECT_THROW(picker->SetDateTime(EncodeDate(1500, 1, 1)), EConvertError);
}

}  // namespace
}  // namespace nongli
