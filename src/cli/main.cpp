// nongli: the lunar calendar in a terminal.
#include <clocale>
#include <csignal>
#include <unistd.h>
#include <exception>
#include <string>

#include "cli/commands.h"
#include "cli/errors.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/terminal.h"

namespace nongli::cli {
namespace {

int Run(const Options& options, Output& out) {
  switch (options.Action) {
    case Command::Help:
      WriteHelp(out);
      return 0;
    case Command::Version:
      WriteVersion(out);
      return 0;
    case Command::Convert:
      return RunConvert(options, out);
    case Command::Info:
      return RunInfo(options, out);
    case Command::Terms:
      return RunTerms(options, out);
    case Command::Next:
      return RunNext(options, out);
    case Command::Festivals:
      return RunFestivals(options, out);
    case Command::Ics:
      return RunIcs(options, out);
    case Command::Month:
      break;
  }
  return RunMonthView(options, {UseColor(options.Color), TerminalColumns()}, out);
}

}  // namespace
}  // namespace nongli::cli

int main(int argc, char** argv) {
  using namespace nongli::cli;
  // A closed pipe shows up as EPIPE on write, which ends the program quietly.
  std::signal(SIGPIPE, SIG_IGN);
  // Only the charset matters here; numbers and dates keep the C locale.
  std::setlocale(LC_CTYPE, "");
  try {
    const Options options = ParseOptions(argc, argv);
    // JSON is UTF-8 by definition; --raw writes the engine's bytes untouched.
    const nongli::TextEncoding encoding =
        options.Json ? nongli::TextEncoding::Utf8 : options.Encoding.value_or(LocaleEncoding());
    Output out(STDOUT_FILENO, encoding);
    const int status = Run(options, out);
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
