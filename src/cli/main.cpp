// nongli: the lunar calendar in a terminal.
#include <clocale>
#include <csignal>
#include <unistd.h>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "view/encoding.h"
#include "view/messages.h"

#include "cli/commands.h"
#include "cli/errors.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/speech.h"
#include "cli/terminal.h"

namespace nongli::cli {
namespace {

int Run(const Options& options, const Speech& speech, Output& out) {
  Context context;
  context.Terminal = {UseColor(options.Color), TerminalColumns()};
  context.Texts = CalendarTexts(speech.Calendar);
  context.MondayFirst = options.MondayFirst.value_or(LocaleWeekStartsOnMonday());
  context.Script = [&out](std::string_view text) { return out.Script(text); };
  std::unique_ptr<nongli::HolidayCalendar> holidays;
  context.Holidays = [&holidays]() -> const nongli::HolidayCalendar& {
    if (!holidays) {
      std::vector<nongli::Error> faults;
      holidays = std::make_unique<nongli::HolidayCalendar>(nongli::HolidayCalendar::WithUserYears(faults));
      for (const nongli::Error& fault : faults) ReportError(Say("%1$s (that year is left unknown)", {fault.Message}));
    }
    return *holidays;
  };
  switch (options.Action) {
    case Command::Help:
      WriteHelp(out);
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
std::vector<std::string> ArgumentsInUtf8(int argc, char** argv, nongli::TextEncoding locale) {
  std::vector<std::string> arguments(argv, argv + argc);
  if (locale == nongli::TextEncoding::Utf8) return arguments;
  nongli::TextConverter toUtf8(locale, nongli::TextEncoding::Utf8);
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    try {
      arguments[i] = toUtf8.Convert(arguments[i]);
    } catch (const nongli::EncodingError&) {
      throw UsageError(nongli::Say("argument %1$s is not %2$s text, the charset of the locale",
                                   {std::to_string(i), nongli::EncodingName(locale)}));
    }
  }
  return arguments;
}

// Messages in Chinese where the help is, in the script of the calendar's texts; else in English.
void UseMessagesOf(const Speech& speech) {
  const nongli::Script script = !speech.ChineseHelp                        ? nongli::Script::English
                                : speech.Calendar == Language::Traditional ? nongli::Script::Traditional
                                                                           : nongli::Script::Simplified;
  nongli::UseMessageLanguage(script, speech.Standard);
}

// A charset that cannot hold the chosen script is a mistake to name, not a text full of "?".
void CheckScriptFits(Language language, nongli::TextEncoding encoding) {
  using nongli::TextEncoding;
  // Said in the script the charset holds, so that the message itself comes through.
  if (language == Language::Traditional && encoding == TextEncoding::Gb2312) {
    nongli::UseMessageLanguage(nongli::Script::Simplified);
    throw UsageError(nongli::Tr("GB2312 has no Traditional characters; use --encoding=gbk, gb18030 or utf-8"), true);
  }
  if (language == Language::Simplified && encoding == TextEncoding::Big5) {
    nongli::UseMessageLanguage(nongli::Script::Traditional);
    throw UsageError(nongli::Tr("Big5 has no Simplified characters; use --lang=zh-Hant, or --encoding=gb18030 or utf-8"), true);
  }
}

}  // namespace
}  // namespace nongli::cli

int main(int argc, char** argv) {
  using namespace nongli::cli;
  // A closed pipe shows up as EPIPE on write, which ends the program quietly.
  std::signal(SIGPIPE, SIG_IGN);
  // The charset and the first day of the week come from the locale; numbers keep the C locale.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_TIME, "");
  try {
    const nongli::TextEncoding locale = LocaleEncoding();
    SetMessageEncoding(locale);
    UseMessagesOf(ChooseSpeech(std::nullopt));
    std::vector<std::string> arguments = ArgumentsInUtf8(argc, argv, locale);
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    const Options options = ParseOptions(argc, pointers.data());
    // JSON is UTF-8 by definition; --raw writes the engine's bytes untouched.
    const nongli::TextEncoding encoding = options.Json ? nongli::TextEncoding::Utf8 : options.Encoding.value_or(locale);
    SetMessageEncoding(encoding);
    // Big5 is the charset of Traditional Chinese: it asks for that script, unless --lang says otherwise.
    const Speech speech =
        ChooseSpeech(options.Lang ? options.Lang
                                  : encoding == nongli::TextEncoding::Big5 ? std::optional(Language::Traditional)
                                                                          : std::nullopt);
    UseMessagesOf(speech);
    CheckScriptFits(speech.Calendar, encoding);
    Output out(STDOUT_FILENO, encoding,
               speech.Calendar == Language::Traditional ? std::optional(speech.Standard) : std::nullopt);
    const int status = Run(options, speech, out);
    out.Flush();
    return status;
  } catch (const UsageError& error) {
    ReportError(error.what());
    if (error.ShowUsage) WriteStandardError(std::string(UsageLine()) + "\nTry 'nongli --help' for more.\n");
    return 2;
  } catch (const ReaderGone&) {
    return 0;
  } catch (const std::exception& error) {
    ReportError(error.what());
    return 1;
  }
}
