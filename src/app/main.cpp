// nongli-gui: the calendar window, opened on today or on the date of --date. With --screenshot
// or --terms-screenshot it draws a window into a PNG file instead, without needing a display.
// The options are read before the window system is reached, so that --help, --version and
// mistakes need no display; Qt's own options (-style, -platform, -reverse, …) go on to Qt.
#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nongli/holidays.h>

#include "view/gregorian.h"
#include "view/messages.h"
#include "view/date_input.h"
#include "view/quoted.h"
#include "ui/application_identity.h"
#include "ui/calendar_window.h"
#include "ui/locale_format.h"

namespace {

constexpr const char* Program = nongli::ApplicationId;

constexpr const char* Help =
    "usage: nongli-gui [-d DATE] [--screenshot FILE.png] [--terms-screenshot FILE.png]\n"
    "\n"
    "The Chinese lunar calendar window: a month with the lunar day under each day number,\n"
    "the solar terms and festivals, and a converter of dates to lunar dates.\n"
    "\n"
    "  -d, --date DATE               open on the date (Y-M-D, 1601-01-01 to 9999-12-31):\n"
    "                                its month shown, the day selected and in the picker\n"
    "      --screenshot FILE.png     draw the window into FILE.png and exit\n"
    "      --terms-screenshot FILE.png\n"
    "                                draw the solar-term window of the date's year and exit\n"
    "  -h, --help                    this help\n"
    "  -v, --version                 the version\n"
    "Qt's own options work too, such as -style NAME, -platform NAME and -reverse.\n"
    "\n"
    "In the window: Page Up and Page Down show the month before and after, with Ctrl the\n"
    "year (also the wheel over the grid, with Shift for years); the arrow keys move the\n"
    "selected day, Home goes to today, Enter puts the selected day into the picker. A right\n"
    "click on the month or the year opens a menu of months or years.\n"
    "\n"
    "Exit status: 0 success, 1 a picture could not be written or no display was found,\n"
    "2 bad usage or date.\n";

// The dates the picker holds, and so the dates the window opens on.
constexpr int LastPickerYear = nongli::LastGregorianYear;
constexpr const char* PickerRange = "1601-01-01 to 9999-12-31";

struct Options {
  bool answered = false;  // --help or --version: nothing more to do
  std::optional<nongli::GregorianDate> date;
  std::string mainShot, termsShot;
  bool pictures() const { return !mainShot.empty() || !termsShot.empty(); }
};

// Bad usage, told in one line on standard error; exit status 2.
struct UsageError {
  std::string message;
};

[[noreturn]] void Refuse(const std::string& message) { throw UsageError{message}; }

// The year a Y-M-D text begins with, when it begins with one, however large.
std::optional<long long> LeadingYear(const std::string& text) {
  size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos) return std::nullopt;
  const bool negative = text[at] == '-';
  if (negative) ++at;
  const size_t digits = text.find_first_not_of("0123456789", at);
  if (digits == at || digits == std::string::npos || text[digits] != '-') return std::nullopt;
  if (digits - at > 6) return negative ? -1000000 : 1000000;
  const long long year = std::stoll(text.substr(at, digits - at));
  return negative ? -year : year;
}

// The date of --date, read like nongli's dates; one the picker cannot hold is refused.
nongli::GregorianDate DateOption(const std::string& text) {
  nongli::CivilDate date{};
  std::string error;
  const bool parsed = nongli::ParseCivilDate(text, date, error);
  const std::optional<long long> year = parsed ? std::optional<long long>(date.Year) : LeadingYear(text);
  const bool held = year && *year >= nongli::CalendarWindow::FirstPickerYear && *year <= LastPickerYear;
  if (year && !held) {
    Refuse(nongli::Say("--date %1$s: the window opens on dates from %2$s", {nongli::view::Quoted(text), PickerRange}));
  }
  if (!parsed) Refuse(nongli::Say("--date %1$s: %2$s", {nongli::view::Quoted(text), error}));
  return nongli::MakeDate(date.Year, date.Month, date.Day);
}

// Options of QGuiApplication and QApplication, which Qt reads itself when the application
// object is made; known here only so that they are no mistakes.
void AddQtOptions(QCommandLineParser& parser) {
  const char* withValue[] = {"platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
                             "display",     "geometry",           "qmljsdebugger"};
  const char* withoutValue[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
  for (const char* name : withValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : withoutValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// The options of the command line; --help and --version are answered here.
Options ReadOptions(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QCommandLineParser parser;
  // Qt's options are words after one dash (-style); ours have a letter or two dashes.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption date(QStringList{"d", "date"}, QString(), QStringLiteral("DATE"));
  const QCommandLineOption mainShot(QStringLiteral("screenshot"), QString(), QStringLiteral("FILE.png"));
  const QCommandLineOption termsShot(QStringLiteral("terms-screenshot"), QString(), QStringLiteral("FILE.png"));
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "V", "version"});
  for (const QCommandLineOption& option : {date, mainShot, termsShot, help, version}) parser.addOption(option);
  AddQtOptions(parser);

  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    for (const QString& argument : arguments.mid(1)) {
      if (unknown.isEmpty() || !argument.startsWith(QLatin1Char('-'))) continue;
      const QString name =
          argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
      if (name == unknown.first())
        Refuse(nongli::Say("unknown option %1$s; try '%2$s --help'", {nongli::view::Quoted(argument.toStdString()), Program}));
    }
    QString error = parser.errorText();
    if (error.endsWith(QLatin1Char('.'))) error.chop(1);
    if (!error.isEmpty()) error[0] = error[0].toLower();
    Refuse(nongli::Say("%1$s; try '%2$s --help'", {error.toStdString(), Program}));
  }
  Options options;
  if (parser.isSet(help) || parser.isSet(version)) {
    if (parser.isSet(help))
      std::fputs(Help, stdout);
    else
      std::printf("%s %s\n", Program, NONGLI_VERSION);
    options.answered = true;
    return options;
  }
  if (!parser.positionalArguments().isEmpty()) {
    Refuse(nongli::Say("unexpected argument %1$s; try '%2$s --help'",
                       {nongli::view::Quoted(parser.positionalArguments().first().toStdString()), Program}));
  }

  for (const auto& [option, file] :
       {std::pair{&mainShot, &options.mainShot}, std::pair{&termsShot, &options.termsShot}}) {
    if (!parser.isSet(*option)) continue;
    *file = parser.value(*option).toStdString();
    if (file->empty()) Refuse(nongli::Say("--%1$s needs a file name", {option->names().first().toStdString()}));
  }
  if (parser.isSet(date)) options.date = DateOption(parser.value(date).toStdString());
  return options;
}

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// What Qt says while it looks for its window system, held until the application is made. When
// none can be reached Qt ends in a fatal message, with advice to reinstall that does not fit
// here: the user hears one line of ours instead, and the program ends with status 1.
std::vector<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler qtHandler = nullptr;

void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    heldMessages.emplace_back(type, message);
    return;
  }
  (void)context;
  std::fprintf(stderr, "%s: %s\n", Program,
               nongli::Tr("no display was found; use --screenshot or set QT_QPA_PLATFORM=offscreen for pictures").c_str());
  std::fflush(stderr);
  std::_Exit(1);
}

// Qt's handler again, with what it said while connecting passed on when it did connect.
void ConnectedToDisplay() {
  qInstallMessageHandler(qtHandler);
  for (const auto& [type, message] : heldMessages) qtHandler(type, QMessageLogContext(), message);
  heldMessages.clear();
}

bool Save(QWidget& window, const std::string& file) {
  if (window.grab().save(QString::fromStdString(file), "PNG")) return true;
  std::fprintf(stderr, "%s: %s\n", Program, nongli::Say("cannot write %1$s", {nongli::view::Quoted(file)}).c_str());
  return false;
}

// Draws the pictures asked for; the exit status.
int DrawPictures(nongli::CalendarWindow& window, const Options& options) {
  int status = 0;
  try {
    if (!options.mainShot.empty() && !Save(window, options.mainShot)) status = 1;
    if (!options.termsShot.empty()) {
      window.openSolarTerms();
      if (!Save(window.solarTermWindow(), options.termsShot)) status = 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", Program, e.what());
    status = 2;
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // Messages on standard error in the locale's language: Chinese under a Chinese locale.
  {
    const QLocale locale = QLocale::system();
    nongli::UseMessageLanguage(locale.language() == QLocale::Chinese ? nongli::NamesOf(locale).script() : nongli::Script::English);
  }
  Options options;
  try {
    options = ReadOptions(argc, argv);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "%s: %s\n", Program, e.message.c_str());
    return 2;
  }
  if (options.answered) return 0;
  if (options.pictures() && !HaveDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 0);

  qtHandler = qInstallMessageHandler(HoldWhileConnecting);
  QApplication app(argc, argv);
  ConnectedToDisplay();
  nongli::IdentifyApplication();
  QApplication::setApplicationVersion(NONGLI_VERSION);
  // The holiday arrangements, with the years the user added; a fault in a user's file is told
  // on standard error and, in the window, once it shows.
  std::vector<nongli::Error> faults;
  const auto holidays =
      std::make_shared<const nongli::HolidayCalendar>(nongli::HolidayCalendar::WithUserYears(faults));
  QString faultText;
  for (const nongli::Error& fault : faults) {
    std::fprintf(stderr, "%s: %s\n", Program, nongli::Say("%1$s (that year is left unknown)", {fault.Message}).c_str());
    faultText += QString::fromStdString(fault.Message) + QLatin1Char('\n');
  }
  nongli::CalendarWindow window(QLocale::system(), std::make_shared<nongli::LunarCalendar>(), nongli::ReadLocalNow,
                                holidays);
  // Closing the main window ends the program, even with the solar-term window open.
  QObject::connect(&window, &nongli::CalendarWindow::closed, &app, &QApplication::quit);
  window.show();
  if (options.date) window.showDate(*options.date);
  if (options.pictures()) return DrawPictures(window, options);
  if (!faultText.isEmpty()) {
    QTimer::singleShot(0, &window, [&window, faultText] {
      // In the window, in its script: never English in a Chinese window.
      nongli::UseMessageLanguage(nongli::NamesOf(window.locale()).script());
      QMessageBox::warning(&window, QString::fromStdString(nongli::Tr("Holiday arrangements")),
                           QString::fromStdString(nongli::Tr("A holiday file has a fault; these years are treated as having no arrangement:")) +
                               QLatin1Char('\n') + faultText);
    });
  }
  return app.exec();
}
