// `convert -` on any input, fed in chunks of sizes taken from the input and converted at points
// taken from it too, against a model that reads the whole input line by line: the output and the
// reports must be the same, however the input arrived.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/convert_stream.h"
#include "cli/dates.h"
#include "view/quoted.h"
#include <nongli/names.h>

namespace {

using namespace nongli;

// One calendar for every run: its year tables cost far more than a run.
const LunarCalendar& Calendar() {
  static LunarCalendar calendar;
  return calendar;
}

// The rules of the stream, line by line: a byte-order mark at the start is no part of the
// input; blanks around a line do not count; a blank line is skipped; a line longer than
// MaxLineBytes is no date.
void Model(std::string_view input, std::string& out, std::string& reports) {
  if (input.starts_with("\xEF\xBB\xBF")) input.remove_prefix(3);
  long number = 0;
  while (!input.empty()) {
    const size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    ++number;
    std::string_view text = line;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    if (text.empty()) continue;
    const std::string prefix = "line " + std::to_string(number) + ": ";
    if (text.size() > cli::MaxLineBytes) {
      reports += prefix + view::Quoted(text.substr(0, 64)) + ": a line of " + std::to_string(line.size()) +
                 " bytes is no date\n";
      continue;
    }
    CivilDate date;
    Message error;
    if (!cli::ParseDate(text, date, error)) {
      reports += prefix + view::Quoted(text) + ": " + error.In(Voice(Language{Script::English})) + "\n";
      continue;
    }
    out += std::string(text) + "\t" + Names().LunarDateText(Calendar().DateOf(date).value()) + "\n";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte seeds the chunk sizes and the points of conversion.
  uint32_t seed = size > 0 ? data[0] : 0;
  const std::string_view input(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), size > 0 ? size - 1 : 0);
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
  };

  std::string out, reports;
  {
    cli::Output output(out, TextEncoding::Utf8);
    cli::ConvertStream stream(output, Calendar(), [&](const std::string& message) { reports += message + "\n"; }, 1);
    for (size_t at = 0; at < input.size();) {
      const size_t length = 1 + next() % 64;
      stream.Feed(input.substr(at, length));
      at += length;
      if (next() % 4 == 0) stream.Convert();
    }
    stream.Finish();
    output.Flush();
  }
  std::string expectedOut, expectedReports;
  Model(input, expectedOut, expectedReports);
  if (out != expectedOut || reports != expectedReports) std::abort();
  return 0;
}
