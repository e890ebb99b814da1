// nongli: the lunar calendar in a terminal.
#include <clocale>
#include <csignal>
#include <unistd.h>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "view/encoding.h"
#include "view/language.h"
#include "view/message.h"
#include "view/region_choice.h"
#include "view/voice.h"

#include "cli/commands.h"
#include "cli/errors.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/terminal.h"

namespace nongli::cli {
namespace {

int Run(const Options& options, const Voice& calendar, const MessageWriter& messages, std::optional<Region> region,
        Output& out) {
  Context context;
  context.HolidayRegion = region;
  context.Terminal = {UseColor(options.Color), TerminalColumns()};
  context.Texts = CalendarTexts(calendar);
  context.MondayFirst = options.MondayFirst.value_or(LocaleWeekStartsOnMonday());
  context.Messages = messages.voice();
  context.Warn = [&messages](const Message& message) { messages.Error(message); };
  std::unique_ptr<HolidayCalendar> holidays;
  context.Holidays = [&holidays, &messages, region]() -> const HolidayCalendar& {
    if (!holidays) {
      UserHolidays user = HolidayCalendar::WithUserYears(region.value_or(Region::MainlandChina));
      holidays = std::make_unique<HolidayCalendar>(std::move(user.Calendar));
      for (const Error& fault : user.Faults) messages.Error(ErrorMessage(fault));
    }
    return *holidays;
  };
  switch (options.Action) {
    case Command::Help:
      WriteHelp(out, messages.voice());
      return 0;
    case Command::Version:
      WriteVersion(out);
      return 0;
    case Command::Convert:
      return RunConvert(options, context, out);
    case Command::Info:
      return RunInfo(options, context, out);
    case Command::Terms:
      return RunTerms(options, context, out);
    case Command::Next:
      return RunNext(options, context, out);
    case Command::Festivals:
      return RunFestivals(options, context, out);
    case Command::Moon:
      return RunMoon(options, context, out);
    case Command::Ics:
      return RunIcs(options, context, out);
    case Command::Holidays:
      return RunHolidays(options, context, out);
    case Command::Workday:
      return RunWorkday(options, context, out);
    case Command::Workdays:
      return RunWorkdays(options, context, out);
    case Command::Month:
      break;
  }
  return RunMonthView(options, context, out);
}

// The arguments as UTF-8: a terminal in a GB2312 or Big5 locale types its charset's bytes.
std::vector<std::string> ArgumentsInUtf8(int argc, char** argv, TextEncoding locale) {
  std::vector<std::string> arguments(argv, argv + argc);
  if (locale == TextEncoding::Utf8) return arguments;
  TextConverter toUtf8(locale, TextEncoding::Utf8);
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    try {
      arguments[i] = toUtf8.Convert(arguments[i]);
    } catch (const EncodingError&) {
      throw UsageError(Say("argument %1$s is not %2$s text, the charset of the locale",
                           {std::to_string(i), EncodingName(locale)}));
    }
  }
  return arguments;
}

// The --lang of a command line that could not be read, so that its mistake is said in the
// language asked for.
std::optional<Language> LanguageAskedIn(int argc, char** argv, std::string_view locale) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--") break;
    std::optional<Language> asked;
    if (arg.starts_with("--lang=")) asked = LanguageNamed(arg.substr(7), locale);
    if (arg == "--lang" && i + 1 < argc) asked = LanguageNamed(argv[i + 1], locale);
    if (asked) return asked;
  }
  return std::nullopt;
}

// A charset that cannot hold the calendar's script is a mistake to name, not a text full of "?".
void CheckScriptFits(Script script, TextEncoding encoding) {
  if (script == Script::Traditional && encoding == TextEncoding::Gb2312) {
    throw UsageError(Say("GB2312 has no Traditional characters; use --encoding=gbk, gb18030 or utf-8"), true);
  }
  if (script == Script::Simplified && encoding == TextEncoding::Big5) {
    throw UsageError(Say("Big5 has no Simplified characters; use --lang=zh-Hant, or --encoding=gb18030 or utf-8"), true);
  }
}

}  // namespace
}  // namespace nongli::cli

int main(int argc, char** argv) {
  using namespace nongli;
  using namespace nongli::cli;
  // A closed pipe shows up as EPIPE on write, which ends the program quietly.
  std::signal(SIGPIPE, SIG_IGN);
  // The charset and the first day of the week come from the locale; numbers keep the C locale.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_TIME, "");
  const std::string locale = MessagesLocale();
  // Messages go to the terminal in its own charset, the locale's, whatever --encoding asks of
  // standard output.
  const TextEncoding terminal = LocaleEncoding();
  std::optional<MessageWriter> messages;
  try {
    std::vector<std::string> arguments = ArgumentsInUtf8(argc, argv, terminal);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    const Options options = ParseOptions(argc, pointers.data());
    // JSON is UTF-8 by definition; --raw writes the engine's bytes untouched.
    const TextEncoding encoding = options.Json ? TextEncoding::Utf8 : options.Encoding.value_or(terminal);
    // Big5 is the charset of Traditional Chinese: it asks for that script, unless --lang says otherwise.
    std::optional<Language> asked = options.Lang ? LanguageNamed(*options.Lang, locale) : std::nullopt;
    if (!asked && encoding == TextEncoding::Big5) asked = LanguageNamed("zh-Hant", locale);
    const Languages languages = ChooseLanguages(asked, locale);
    const Voice calendar(languages.Calendar);
    messages.emplace(languages.Messages == languages.Calendar ? calendar : Voice(languages.Messages), terminal);
    CheckScriptFits(languages.Calendar.Script, encoding);
    Output out(STDOUT_FILENO, encoding);
    const int status = Run(options, calendar, *messages, ChooseRegion(options.Region, locale).Shown, out);
    out.Flush();
    return status;
  } catch (const UsageError& error) {
    if (!messages) messages.emplace(Voice(ChooseLanguages(LanguageAskedIn(argc, argv, locale), locale).Messages), terminal);
    messages->Error(error.message());
    if (error.ShowUsage) {
      messages->Text(UsageLines(messages->voice()) + "\n" + messages->voice().Tr("Try 'nongli --help' for more.") + "\n");
    }
    return 2;
  } catch (const WriteError& error) {
    if (messages) messages->Error(error.message());
    return 1;
  } catch (const ReaderGone&) {
    return 0;
  } catch (const std::exception& error) {
    if (messages) messages->Error(Say("%1$s", {std::string(error.what())}));
    return 1;
  }
}
