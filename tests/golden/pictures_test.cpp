// The two windows as `nongli-gui --screenshot` and `--terms-screenshot` draw them, compared
// pixel by pixel with the pictures recorded in data/.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <string>

#include "recorded.h"
#include "run_program.h"

namespace nongli::test {
namespace {

struct Picture {
  const char* Option;  // --screenshot or --terms-screenshot
  const char* Date;
  std::string Name() const {
    return std::string(Option[2] == 't' ? "terms-window-" : "main-window-") + Date + ".png";
  }
};

// Dates whose months show 春节 with 除夕 after a long and a short twelfth month, a leap month,
// and a month whose lunar year begins on its first day.
constexpr Picture Pictures[] = {
    {"--screenshot", "2024-02-10"}, {"--screenshot", "2025-01-28"}, {"--screenshot", "2033-12-22"},
    {"--screenshot", "2003-02-01"}, {"--terms-screenshot", "2024-02-10"}, {"--terms-screenshot", "2033-12-22"},
};

void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.Name(); }

class WindowPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(WindowPicture, SameAsRecorded) {
  const Picture& picture = GetParam();
  const std::string drawn = std::string(NONGLI_BUILD_DIR) + "/now-" + picture.Name();
  Invocation run;
  run.Args = {picture.Option, drawn, "--date", picture.Date};
  // The locale decides the date texts of the info panel and the picker.
  run.Env = {{"LC_ALL", "C"}};
  const Result r = RunProgram(NONGLI_GUI_PROGRAM, run);
  ASSERT_EQ(r.Status, 0) << r.Err;

  const QString recordedPath = QString::fromStdString(RecordingPath(picture.Name()));
  if (Recording()) {
    QFile::remove(recordedPath);
    ASSERT_TRUE(QFile::copy(QString::fromStdString(drawn), recordedPath));
    return;
  }
  const QImage expected = QImage(recordedPath).convertToFormat(QImage::Format_RGB32);
  const QImage actual = QImage(QString::fromStdString(drawn)).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(expected.isNull()) << recordedPath.toStdString();
  ASSERT_EQ(actual.size(), expected.size());
  int differing = 0;
  QPoint first;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (expected.pixel(x, y) == actual.pixel(x, y)) continue;
      if (differing++ == 0) first = QPoint(x, y);
    }
  }
  EXPECT_EQ(differing, 0) << differing << " pixels differ from " << recordedPath.toStdString() << ", the first at ("
                          << first.x() << ", " << first.y() << "): recorded "
                          << QColor(expected.pixel(first)).name().toStdString() << ", now "
                          << QColor(actual.pixel(first)).name().toStdString() << "; the new picture is " << drawn;
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowPicture, ::testing::ValuesIn(Pictures), [](const auto& info) {
  std::string name = info.param.Name();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

}  // namespace
}  // namespace nongli::test
