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
#include <nongli/version.h>

#include "view/date_input.h"
#include "view/error_text.h"
#include "view/gregorian.h"
#include "view/language.h"
#include "view/region_choice.h"
#include "view/message.h"
#include "view/quoted.h"
#include "view/voice.h"
#include "view/year_span.h"
#include "ui/application_identity.h"
#include "ui/calendar_window.h"
#include "ui/locale_format.h"
#include "ui/qt_translations.h"

namespace {

constexpr const char* Program = nongli::ApplicationId;

constexpr const char* Help = nongli::N_(
    "usage: nongli-gui [-d DATE] [--lang=LANG] [--region=REGION] [--screenshot FILE.png]\n"
    "                  [--terms-screenshot FILE.png]\n"
    "\n"
    "The Chinese lunar calendar window: a month with the lunar day under each day number,\n"
    "the solar terms and festivals, and a converter of dates to lunar dates.\n"
    "\n"
    "  -d, --date DATE               open on the date (1601-01-01 to 9999-12-31): its month\n"
    "                                shown, the day selected and in the picker; written Y-M-D,\n"
    "                                2024/2/10, 2024年2月10日, 20240210, or as the info panel\n"
    "                                writes dates in the locale (2/10/2024 under en_US)\n"
    "      --lang=LANG               the window's language: zh-Hans, zh-Hant or en (default:\n"
    "                                Traditional Chinese under zh_TW, zh_HK and zh_MO, else\n"
    "                                Simplified)\n"
    "      --region=REGION           whose public holidays: cn, tw, hk, mo or none (default:\n"
    "                                tw, hk or mo under zh_TW, zh_HK or zh_MO, else cn)\n"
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
    "click on the month or the year opens a menu of months, with the region of the public\n"
    "holidays, or of years.\n"
    "\n"
    "Exit status: 0 success, 1 a picture could not be written or no display was found,\n"
    "2 bad usage or date.\n");

struct Options {
  bool answered = false;  // --help or --version: nothing more to do
  std::optional<nongli::GregorianDate> date;
  std::optional<nongli::Language> language;  // --lang
  std::optional<nongli::RegionChoice> region;  // --region
  std::string mainShot, termsShot;
  bool pictures() const { return !mainShot.empty() || !termsShot.empty(); }
};

// Bad usage, told in one line on standard error; exit status 2.
struct UsageError {
  nongli::Message message;
};

[[noreturn]] void Refuse(nongli::Message message) { throw UsageError{std::move(message)}; }

// A message on standard error in the charset of the terminal (the locale's).
void Complain(const nongli::Voice& voice, const nongli::Message& message) {
  const QString text = QString::fromStdString(std::string(Program) + ": " + message.In(voice) + "\n");
  std::fputs(text.toLocal8Bit().constData(), stderr);
}

// The year a Y-M-D text begins with, when it begins with one, however large: its value (cut to
// a million either way) and its text as written.
struct LeadingYear {
  long long Value;
  std::string Written;
};
std::optional<LeadingYear> LeadingYearOf(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return std::nullopt;
  const bool negative = text[start] == '-';
  const size_t at = negative ? start + 1 : start;
  const size_t digits = text.find_first_not_of("0123456789", at);
  if (digits == at || digits == std::string::npos || text[digits] != '-') return std::nullopt;
  const long long value = digits - at > 6 ? 1000000 : std::stoll(text.substr(at, digits - at));
  return LeadingYear{negative ? -value : value, text.substr(start, digits - start)};
}

// The date of --date: as the window's info panel writes dates under the user's locale (2/17/2026
// under en_US, 17.02.2026 under de_DE), or read like nongli's dates, with the same hints. One the
// picker cannot hold is refused.
nongli::GregorianDate DateOption(const std::string& text, const nongli::Language& language) {
  // The picker holds the dates, and so the window opens on them.
  const auto refuseRange = [&text](const std::string& year) {
    Refuse(nongli::Say("--date %1$s: %2$s", {nongli::view::Quoted(text), nongli::OutsideMessage(nongli::PickerYears, year)}));
  };
  // The same format as the window's (CalendarWindow), so that what it writes reads back.
  const nongli::DateFormat panel = nongli::DateFormatOf(QLocale::system(), nongli::Names(language.Script, language.Standard));
  if (nongli::GregorianDate shown; nongli::ParseShortDate(text, panel, shown)) {
    if (!nongli::PickerYears.Holds(nongli::YearOf(shown))) refuseRange(std::to_string(nongli::YearOf(shown)));
    return shown;
  }
  nongli::CivilDate date{};
  nongli::Message error;
  const bool parsed = nongli::ParseCivilDate(text, date, error);
  // A year the calendar has no days of is out of the picker's range too; a date the calendar
  // reads otherwise (17-02-2026) is told how to write it.
  const std::optional<LeadingYear> leading = LeadingYearOf(text);
  if (parsed && !nongli::PickerYears.Holds(date.Year)) refuseRange(std::to_string(date.Year));
  // (Year 0 is told as such below.)
  if (!parsed && leading && leading->Value != 0 && !nongli::CalendarYears.Holds(leading->Value)) refuseRange(leading->Written);
  if (!parsed) Refuse(nongli::Say("--date %1$s: %2$s", {nongli::view::Quoted(text), error}));
  return nongli::MakeDate(date.Year, date.Month, date.Day);
}

// The options that take a value, as --name or -n: one given last has none.
void RefuseMissingValue(const QStringList& arguments) {
  const QStringList takingValue = {"-d", "--date", "--screenshot", "--terms-screenshot", "--lang", "--region"};
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--")) return;
    if (takingValue.contains(arguments[i]) && i + 1 == arguments.size()) {
      Refuse(nongli::Say("option %1$s needs a value", {arguments[i].toStdString()}));
    }
  }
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
  const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("LANG"));
  const QCommandLineOption region(QStringLiteral("region"), QString(), QStringLiteral("REGION"));
  const QCommandLineOption mainShot(QStringLiteral("screenshot"), QString(), QStringLiteral("FILE.png"));
  const QCommandLineOption termsShot(QStringLiteral("terms-screenshot"), QString(), QStringLiteral("FILE.png"));
  const QCommandLineOption help(QStringList{"h", "help"});
  const QCommandLineOption version(QStringList{"v", "V", "version"});
  for (const QCommandLineOption& option : {date, lang, region, mainShot, termsShot, help, version}) parser.addOption(option);
  AddQtOptions(parser);

  RefuseMissingValue(arguments);
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    for (const QString& argument : arguments.mid(1)) {
      if (unknown.isEmpty() || !argument.startsWith(QLatin1Char('-'))) continue;
      const QString name =
          argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
      if (name == unknown.first())
        Refuse(nongli::Say("unknown option %1$s; try '%2$s --help'", {nongli::view::Quoted(argument.toStdString()), Program}));
    }
    // What else Qt's reader refuses: a value given to an option that takes none.
    Refuse(nongli::Say("%1$s: an option that takes no value was given one; try '%2$s --help'",
                       {nongli::view::Quoted(arguments.mid(1).join(QLatin1Char(' ')).toStdString()), Program}));
  }
  Options options;
  if (parser.isSet(lang)) {
    options.language = nongli::LanguageNamed(parser.value(lang).toStdString(), nongli::MessagesLocale());
    if (!options.language) {
      Refuse(nongli::Say("--lang takes zh-Hans, zh-Hant or en, not %1$s", {nongli::view::Quoted(parser.value(lang).toStdString())}));
    }
  }
  if (parser.isSet(region)) {
    options.region = nongli::RegionChoiceNamed(parser.value(region).toStdString());
    if (!options.region) {
      Refuse(nongli::Say("--region takes cn, tw, hk, mo or none, not %1$s", {nongli::view::Quoted(parser.value(region).toStdString())}));
    }
  }
  if (parser.isSet(help) || parser.isSet(version)) {
    const nongli::Voice messages(nongli::ChooseLanguages(options.language, nongli::MessagesLocale()).Messages);
    if (parser.isSet(help))
      std::fputs(QString::fromStdString(messages.Tr(Help)).toLocal8Bit().constData(), stdout);
    else
      std::printf("%s %s\n", Program, NONGLI_VERSION_STRING);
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
  if (parser.isSet(date)) {
    // Read in the window's language: the month names of the locale's dates are in its script.
    const nongli::Language calendar = nongli::ChooseLanguages(options.language, nongli::MessagesLocale()).Calendar;
    options.date = DateOption(parser.value(date).toStdString(), calendar);
  }
  return options;
}

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// What Qt says while it looks for its window system, held until the application is made. When
// none can be reached Qt ends in a fatal message, with advice to reinstall that does not fit
// here: the user hears one line of ours instead (said before Qt is reached), and the program
// ends with status 1.
std::vector<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler qtHandler = nullptr;
std::string noDisplayLine;

void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg) {
    heldMessages.emplace_back(type, message);
    return;
  }
  (void)context;
  std::fputs(noDisplayLine.c_str(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

// Qt's handler again, with what it said while connecting passed on when it did connect.
void ConnectedToDisplay() {
  qInstallMessageHandler(qtHandler);
  for (const auto& [type, message] : heldMessages) qtHandler(type, QMessageLogContext(), message);
  heldMessages.clear();
}

bool Save(QWidget& window, const std::string& file, const nongli::Voice& messages) {
  if (window.grab().save(QString::fromStdString(file), "PNG")) return true;
  Complain(messages, nongli::Say("cannot write %1$s", {nongli::view::Quoted(file)}));
  return false;
}

// Draws the pictures asked for; the exit status.
int DrawPictures(nongli::CalendarWindow& window, const Options& options, const nongli::Voice& messages) {
  int status = 0;
  try {
    if (!options.mainShot.empty() && !Save(window, options.mainShot, messages)) status = 1;
    if (!options.termsShot.empty()) {
      window.openSolarTerms();
      if (!Save(window.solarTermWindow(), options.termsShot, messages)) status = 1;
    }
  } catch (const nongli::Failure& failure) {
    Complain(messages, nongli::ErrorMessage(failure.error()));
    status = 2;
  }
  return status;
}



}  // namespace

int main(int argc, char** argv) {
  // Messages on standard error in the messages' language (the locale's, or --lang's), the
  // window in the calendar's.
  const std::string locale = nongli::MessagesLocale();
  Options options;
  try {
    options = ReadOptions(argc, argv);
  } catch (const UsageError& e) {
    Complain(nongli::Voice(nongli::ChooseLanguages(std::nullopt, locale).Messages), e.message);
    return 2;
  }
  if (options.answered) return 0;
  const nongli::Languages languages = nongli::ChooseLanguages(options.language, locale);
  const nongli::Voice messages(languages.Messages);
  if (options.pictures() && !HaveDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 0);

  noDisplayLine = QString::fromStdString(
                      std::string(Program) + ": " +
                      messages.Tr("no display was found; use --screenshot or set QT_QPA_PLATFORM=offscreen for pictures") + "\n")
                      .toLocal8Bit()
                      .toStdString();
  qtHandler = qInstallMessageHandler(HoldWhileConnecting);
  QApplication app(argc, argv);
  ConnectedToDisplay();
  nongli::IdentifyApplication();
  QApplication::setApplicationVersion(NONGLI_VERSION_STRING);
  nongli::InstallQtTranslations(app, languages.Calendar);
  // The holiday arrangements, with the years the user added; a fault in a user's file is told
  // on standard error and, in the window, once it shows.
  // Those of the region chosen by --region or the locale; none for --region=none.
  const std::optional<nongli::Region> region = nongli::ChooseRegion(options.region, locale).Shown;
  std::shared_ptr<const nongli::HolidayCalendar> holidays;
  std::vector<nongli::Error> faults;
  if (region) {
    nongli::UserHolidays user = nongli::HolidayCalendar::WithUserYears(*region);
    holidays = std::make_shared<const nongli::HolidayCalendar>(std::move(user.Calendar));
    faults = std::move(user.Faults);
  }
  for (const nongli::Error& fault : faults) Complain(messages, nongli::ErrorMessage(fault));
  nongli::CalendarWindow window(QLocale::system(), std::make_shared<nongli::LunarCalendar>(), nongli::ReadLocalNow,
                                holidays, languages.Calendar);
  // Closing the main window ends the program, even with the solar-term window open.
  QObject::connect(&window, &nongli::CalendarWindow::closed, &app, &QApplication::quit);
  window.show();
  if (options.date) window.showDate(*options.date);
  if (options.pictures()) return DrawPictures(window, options, messages);
  if (!faults.empty()) {
    QTimer::singleShot(0, &window, [&window, faults] {
      // In the window, in its language.
      const nongli::Voice& voice = window.voice();
      QString text = QString::fromStdString(voice.Tr("A holiday file has a fault; these years are treated as having no arrangement:"));
      for (const nongli::Error& fault : faults) text += QLatin1Char('\n') + QString::fromStdString(nongli::ErrorMessage(fault).In(voice));
      QMessageBox::warning(&window, QString::fromStdString(voice.Tr("Holiday arrangements")), text);
    });
  }
  return app.exec();
}
