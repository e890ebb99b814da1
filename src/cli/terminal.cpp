#include "cli/terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace nongli::cli {
namespace {

constexpr long MaxColumns = 100000;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool LocaleWeekStartsOnMonday() {
  // glibc names a date whose weekday begins its week list (1997-11-30, a Sunday, or
  // 1997-12-01, a Monday) and the place in that list of the first day of the week.
  const unsigned weekListStart = static_cast<unsigned>(reinterpret_cast<uintptr_t>(nl_langinfo(_NL_TIME_WEEK_1STDAY)));
  const int firstWeekday = *nl_langinfo(_NL_TIME_FIRST_WEEKDAY);
  const int startsOn = weekListStart == 19971201 ? 1 : 0;  // 0 Sunday, 1 Monday
  return (startsOn + firstWeekday - 1) % 7 == 1;
}

bool UseColor(ColorMode mode) {
  if (mode != ColorMode::Auto) return mode == ColorMode::Always;
  const char* noColor = std::getenv("NO_COLOR");
  if (noColor != nullptr && *noColor != '\0') return false;
  const char* term = std::getenv("TERM");
  if (term == nullptr || std::strcmp(term, "dumb") == 0) return false;
  return ::isatty(STDOUT_FILENO) == 1;
}

int TerminalColumns() {
  winsize size{};
  if (::isatty(STDOUT_FILENO) == 1 && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    return size.ws_col;
  }
  // Only a plain number of columns a terminal can have counts; anything else is as if unset.
  if (const char* columns = std::getenv("COLUMNS")) {
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(columns, &end, 10);
    if (errno == 0 && end != columns && *end == '\0' && n > 0 && n <= MaxColumns) return static_cast<int>(n);
  }
  return 80;
}

TextEncoding LocaleEncoding() { return EncodingNamed(nl_langinfo(CODESET)).value_or(TextEncoding::Utf8); }

std::optional<TextEncoding> EncodingNamed(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "gb2312" || lower == "euc-cn") return TextEncoding::Gb2312;
  if (lower == "gbk" || lower == "cp936") return TextEncoding::Gbk;
  if (lower == "gb18030") return TextEncoding::Gb18030;
  if (lower == "big5" || lower == "big5-hkscs") return TextEncoding::Big5;
  if (lower == "utf-8" || lower == "utf8") return TextEncoding::Utf8;
  return std::nullopt;
}

}  // namespace nongli::cli
