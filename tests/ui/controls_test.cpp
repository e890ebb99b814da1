// The parts the windows are made of: painted texts and figures, their fonts, how they take
// the mouse, and how errors escaping a handler are reported.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "ui/error_report.h"
#include "ui/fonts.h"
#include "ui/shapes.h"
#include "ui/text_label.h"

namespace nongli {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A white window for the parts under test.
std::unique_ptr<QWidget> Board() {
  auto board = std::make_unique<QWidget>();
  board->setFixedSize(200, 100);
  QPalette palette = board->palette();
  palette.setColor(QPalette::Window, Qt::white);
  board->setPalette(palette);
  board->setAutoFillBackground(true);
  return board;
}

TEST(Fonts, MissingWindowsFacesFallBackToFacesWithTheirGlyphs) {
  const struct {
    Face face;
    char16_t glyph;
  } cases[] = {{Face::Song, u'节'}, {Face::Dialog, u'今'}, {Face::ArialBlack, u'8'}, {Face::Arial, u'8'}};
  for (const auto& c : cases) {
    const QFont font = MakeFont(c.face, 12);
    EXPECT_TRUE(QFontMetrics(font).inFont(QChar(c.glyph))) << QFontInfo(font).family().toStdString();
  }
  EXPECT_GE(QFontInfo(MakeFont(Face::ArialBlack, 28)).weight(), int(QFont::Bold));
  EXPECT_GE(QFontInfo(MakeFont(Face::Arial, 32, true)).weight(), int(QFont::Bold));
  EXPECT_EQ(QFontInfo(MakeFont(Face::Song, 12)).pixelSize(), 12);
}

TEST(TextLabel, SizesToItsTextWhenAskedAndKeepsItsRectangleOtherwise) {
  auto board = Board();
  auto* label = new TextLabel(board.get());
  label->move(5, 6);
  label->setFont(MakeFont(Face::Song, 12));
  label->setFitToText(true);
  label->setText(U("甲辰年正月初一"));
  EXPECT_EQ(label->geometry(), QRect(5, 6, 7 * 12, QFontMetrics(label->font()).height()));
  const int oneLine = label->height();
  label->setText(U("点击\n查看\n节气"));
  EXPECT_EQ(label->height(), 3 * oneLine);
  EXPECT_EQ(label->width(), 2 * 12);
  label->setFitToText(false);
  label->setGeometry(5, 6, 30, 20);
  label->setText(U("春节"));
  EXPECT_EQ(label->geometry(), QRect(5, 6, 30, 20));
}

TEST(TextLabel, WithoutBackgroundShowsWhatLiesBeneath) {
  auto board = Board();
  auto* box = new OutlinedBox(QColor(166, 202, 240), Qt::black, board.get());
  box->setGeometry(0, 0, 100, 50);
  auto* opaque = new TextLabel(board.get());
  opaque->setGeometry(10, 10, 20, 20);
  opaque->setBackground(Qt::white);
  auto* clear = new TextLabel(board.get());
  clear->setGeometry(40, 10, 20, 20);
  auto* text = new TextLabel(board.get());
  text->setGeometry(60, 10, 40, 30);
  text->setFont(MakeFont(Face::ArialBlack, 30));
  text->setTextColor(Qt::red);
  text->setAlignment(Qt::AlignCenter);
  text->setText("8");
  auto* rule = new SunkenRule(board.get());
  rule->setGeometry(0, 60, 200, 10);
  const QImage image = board->grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0));  // outline
  EXPECT_EQ(image.pixelColor(99, 49), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(5, 5), QColor(166, 202, 240));    // fill
  EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 255, 255));  // the label's own background
  EXPECT_EQ(image.pixelColor(45, 15), QColor(166, 202, 240));
  int red = 0;  // the 8, on the box's fill around it
  for (int y = 10; y < 40; ++y)
    for (int x = 60; x < 100; ++x) red += image.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_GT(red, 20);
  EXPECT_EQ(image.pixelColor(61, 11), QColor(166, 202, 240));
  EXPECT_EQ(image.pixelColor(100, 68), QColor(160, 160, 160));  // the rule's shadow line
  EXPECT_EQ(image.pixelColor(100, 69), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(150, 80), QColor(255, 255, 255));  // the window
}

TEST(TextLabel, TopmostTakesTheMouseAndEveryButtonPresses) {
  auto board = Board();
  board->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(board.get()));
  QStringList events;
  const QPoint point(20, 30), onScreen = board->mapToGlobal(point);
  auto make = [&](const QString& name) {
    auto* label = new TextLabel(board.get());
    label->setGeometry(10, 10, 50, 50);
    label->show();
    QObject::connect(label, &TextLabel::pressed,
                     [&events, name](Qt::MouseButton b) { events << name + " pressed " + QString::number(int(b)); });
    QObject::connect(label, &TextLabel::clicked, [&events, name] { events << name + " clicked"; });
    QObject::connect(label, &TextLabel::menuRequested, [&events, name, onScreen](QPoint at) {
      events << name + (at == onScreen ? " menu at the pointer" : " menu elsewhere");
    });
    return label;
  };
  make("under");
  TextLabel* over = make("over");
  QWindow* window = board->windowHandle();
  QTest::mouseClick(window, Qt::LeftButton, {}, point);
  QTest::mouseClick(window, Qt::RightButton, {}, point);
  QTest::mousePress(window, Qt::LeftButton, {}, point);
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(150, 80));  // released off the label: no click
  over->hide();
  QTest::mouseClick(window, Qt::MiddleButton, {}, point);
  const QStringList expected = {"over pressed 1",           "over clicked",   "over pressed 2",
                                "over menu at the pointer", "over pressed 1", "under pressed 4"};
  EXPECT_EQ(events, expected);
}

TEST(ErrorReport, AnEscapingErrorIsReportedOnceAndTheRestGoesOn) {
  QStringList messages;
  const ErrorReporter report = [&](const QString& m) { messages << m; };
  int after = 0;
  RunReported([] { throw std::runtime_error("not a date"); }, report);
  RunReported([&] { ++after; }, report);
  RunReported(
      [&] {
        ++after;
        throw std::out_of_range("'二月' is no month number");
      },
      report);
  RunReported([] { throw 42; }, report);
  ASSERT_EQ(messages.size(), 3);
  EXPECT_EQ(messages[0], "not a date");
  EXPECT_EQ(messages[1], U("'二月' is no month number"));
  EXPECT_EQ(messages[2], "Unknown error");
  EXPECT_EQ(after, 2);
}

}  // namespace
}  // namespace nongli
