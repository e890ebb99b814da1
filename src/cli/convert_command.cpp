#include "cli/convert_command.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include <thread>

#include "cli/dates.h"
#include "lunar/lunar_calendar.h"

namespace nongli::cli {
namespace {

// Read ahead while input is waiting, up to this much, so that many years are computed at
// once; stop at once when the writer pauses, so that interactive use still streams.
constexpr size_t ReadAheadBytes = 1 << 20;
constexpr size_t ReadBytes = 1 << 16;
// No date is this long; a longer line is reported without being kept in memory.
constexpr size_t MaxLineBytes = 4096;

bool InputWaiting(int fd) {
  pollfd watch{fd, POLLIN, 0};
  return ::poll(&watch, 1, 0) > 0 && (watch.revents & (POLLIN | POLLHUP)) != 0;
}

// Appends what can be read now (blocking for the first piece). True at end of input.
bool ReadAhead(int fd, std::string& buffer) {
  do {
    const size_t old = buffer.size();
    buffer.resize(old + ReadBytes);
    const ssize_t n = ::read(fd, buffer.data() + old, ReadBytes);
    buffer.resize(old + (n > 0 ? static_cast<size_t>(n) : 0));
    if (n == 0) return true;
    if (n < 0 && errno != EINTR) throw std::runtime_error(std::string("cannot read standard input: ") + std::strerror(errno));
  } while (buffer.size() < ReadAheadBytes && InputWaiting(fd));
  return false;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

unsigned Threads() { return std::max(1u, std::thread::hardware_concurrency()); }

struct ParsedLine {
  long Number = 0;
  std::string_view Text;  // the date as given, blanks around it cut
  std::string Error;      // empty for a good date
  CivilDate Date;
};

class StreamConverter {
 public:
  explicit StreamConverter(Output& out) : out_(out) {}

  // Converts the complete lines of text (each ends with '\n', the last may not at end of input).
  void Lines(std::string_view text) {
    std::vector<ParsedLine> lines;
    std::vector<int32_t> years;
    while (!text.empty()) {
      const size_t end = text.find('\n');
      const std::string_view raw = text.substr(0, end);
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      ParsedLine line;
      line.Number = ++lineNumber_;
      line.Text = Trimmed(raw);
      if (line.Text.empty()) continue;
      if (ParseDate(line.Text, line.Date, line.Error)) years.push_back(line.Date.Year);
      lines.push_back(std::move(line));
    }
    // The year tables of a chunk are computed together, on all cores.
    calendar_.Prepare(std::move(years), Threads());
    for (const ParsedLine& line : lines) {
      if (!line.Error.empty()) {
        Bad(line.Number, "'" + std::string(line.Text) + "': " + line.Error);
        continue;
      }
      out_.Raw(line.Text);
      out_.Raw("\t");
      out_.Text(LunarDateText(calendar_.DateOf(line.Date)));
      out_.Raw("\n");
    }
  }

  void TooLong() { Bad(++lineNumber_, "line longer than " + std::to_string(MaxLineBytes) + " bytes is no date"); }

  bool AnyBad() const { return anyBad_; }

 private:
  void Bad(long number, const std::string& message) {
    out_.Flush();  // keep the report in step with the lines before it
    ReportError("line " + std::to_string(number) + ": " + message);
    anyBad_ = true;
  }

  Output& out_;
  LunarCalendar calendar_;
  long lineNumber_ = 0;
  bool anyBad_ = false;
};

}  // namespace

int ConvertArguments(const std::vector<std::string>& dates, Output& out) {
  std::vector<CivilDate> parsed;
  std::vector<int32_t> years;
  for (const std::string& text : dates) {
    parsed.push_back(ParseDateOrThrow(text));
    years.push_back(parsed.back().Year);
  }
  LunarCalendar calendar;
  calendar.Prepare(years, Threads());
  for (const CivilDate& date : parsed) out.Line(LunarDateText(calendar.DateOf(date)));
  return 0;
}

int ConvertStream(int fd, Output& out) {
  StreamConverter converter(out);
  std::string pending;
  bool skippingLongLine = false;
  for (bool end = false; !end;) {
    end = ReadAhead(fd, pending);
    if (skippingLongLine) {
      const size_t newline = pending.find('\n');
      pending.erase(0, newline == std::string::npos ? pending.size() : newline + 1);
      skippingLongLine = newline == std::string::npos;
    }
    const size_t complete = end ? pending.size() : pending.rfind('\n') + 1;  // npos + 1 is 0
    converter.Lines(std::string_view(pending).substr(0, complete));
    pending.erase(0, complete);
    if (pending.size() > MaxLineBytes) {
      converter.TooLong();
      pending.clear();
      skippingLongLine = true;
    }
    out.Flush();
  }
  return converter.AnyBad() ? 1 : 0;
}

}  // namespace nongli::cli
