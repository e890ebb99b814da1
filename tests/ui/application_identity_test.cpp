// The window program on the desktop: the desktop entry its windows belong to, and the icon
// that docks and window lists show for them.
#include "ui/application_identity.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>

#include "window_user.h"

namespace nongli {
namespace {

TEST(ApplicationIdentity, WindowsBelongToTheDesktopEntryAndShowTheIcon) {
  IdentifyApplication();
  EXPECT_EQ(QGuiApplication::desktopFileName(), "nongli-gui");
  EXPECT_EQ(QApplication::applicationName(), "nongli-gui");
  testing::WindowUser w("zh_CN");
  for (const QWidget* window : {static_cast<const QWidget*>(&w.window()),
                                static_cast<const QWidget*>(&w.window().solarTermWindow())}) {
    const QIcon icon = window->windowIcon();
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
  }
}

// A page of a calendar: a red band above, a golden moon on the page, clear corners.
TEST(ApplicationIdentity, IconIsACalendarPageWithTheMoon) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage image = ApplicationIcon().pixmap(QSize(size, size)).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    auto at = [&](double x, double y) { return image.pixelColor(int(x * size / 256), int(y * size / 256)); };
    const QColor band = at(128, 78), moon = at(100, 168), paper = at(200, 210), corner = at(2, 250);
    EXPECT_GT(band.red(), 150);
    EXPECT_LT(band.green(), 90);
    EXPECT_GT(moon.red(), 200);
    EXPECT_GT(moon.green(), 120);
    EXPECT_LT(moon.blue(), 90);
    EXPECT_GT(paper.lightness(), 200);
    EXPECT_EQ(corner.alpha(), 0);
  }
}

}  // namespace
}  // namespace nongli
