// nongli-gui: the calendar window. With --screenshot or --terms-screenshot it draws a window
// into a PNG file instead, without needing a display.
#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "base/gregorian.h"
#include "ui/calendar_window.h"

namespace {

constexpr const char* Usage =
    "Usage: nongli-gui [--screenshot FILE.png | --terms-screenshot FILE.png] [--date YYYY-MM-DD]\n"
    "Opens the Chinese lunar calendar window.\n"
    "  --screenshot FILE.png        draw the main window showing the date into FILE.png and exit\n"
    "  --terms-screenshot FILE.png  draw the solar-term window for the date's year into FILE.png and exit\n"
    "  --date YYYY-MM-DD            the date for the pictures (default: today)\n"
    "  --help, --version\n";

struct Options {
  std::string mainShot, termsShot;
  bool haveDate = false;
  int year = 0, month = 0, day = 0;
};

bool ParseDate(const char* text, Options& o) {
  char tail = 0;
  return std::sscanf(text, "%d-%d-%d%c", &o.year, &o.month, &o.day, &tail) == 3;
}

// 0 to go on, otherwise the exit status + 1.
int Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(a, "--help")) {
      std::fputs(Usage, stdout);
      return 1;
    } else if (!std::strcmp(a, "--version")) {
      std::puts("nongli-gui " NONGLI_VERSION);
      return 1;
    } else if (!std::strcmp(a, "--screenshot") && hasValue) {
      o.mainShot = argv[++i];
    } else if (!std::strcmp(a, "--terms-screenshot") && hasValue) {
      o.termsShot = argv[++i];
    } else if (!std::strcmp(a, "--date") && hasValue) {
      if (!ParseDate(argv[++i], o)) {
        std::fprintf(stderr, "nongli-gui: not a date (YYYY-MM-DD): %s\n", argv[i]);
        return 3;
      }
      o.haveDate = true;
    } else {
      std::fprintf(stderr, "nongli-gui: unknown or incomplete option: %s\n%s", a, Usage);
      return 3;
    }
  }
  return 0;
}

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

bool Save(QWidget& window, const std::string& file) {
  if (window.grab().save(QString::fromStdString(file), "PNG")) return true;
  std::fprintf(stderr, "nongli-gui: cannot write %s\n", file.c_str());
  return false;
}

// Draws the pictures asked for; the exit status.
int DrawPictures(nongli::CalendarWindow& window, const Options& options) {
  int status = 0;
  try {
    if (options.haveDate) {
      // As a user would: pick the date, then browse to it.
      window.setPicked(nongli::MakeDate(options.year, options.month, options.day), {});
      window.browse();
    }
    if (!options.mainShot.empty() && !Save(window, options.mainShot)) status = 1;
    if (!options.termsShot.empty()) {
      window.openSolarTerms();
      if (!Save(window.solarTermWindow(), options.termsShot)) status = 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "nongli-gui: %s\n", e.what());
    status = 2;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (int status = Parse(argc, argv, options)) return status - 1;
  const bool pictures = !options.mainShot.empty() || !options.termsShot.empty();
  if (pictures && !HaveDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 0);

  QApplication app(argc, argv);
  // No display name: Qt would append it to every window title, and the titles are the calendar's own.
  QApplication::setApplicationName("nongli-gui");
  nongli::CalendarWindow window(QLocale::system());
  // Closing the main window ends the program, even with the solar-term window open.
  QObject::connect(&window, &nongli::CalendarWindow::closed, &app, &QApplication::quit);
  window.show();
  return pictures ? DrawPictures(window, options) : app.exec();
}
