// `nongli convert -`: dates read line by line, fed in chunks of any size, converted in batches
// so that the year tables of a batch are computed together on all cores. The result is the
// same however the input is cut into chunks and whenever it is converted: a line is judged by
// its bytes alone. Memory stays bounded whatever the length of the input or of its lines.
#pragma once

#include "view/encoding.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nongli/date.h>
#include "cli/output.h"
#include "cli/texts.h"
#include "view/message.h"
#include <nongli/calendar.h>

namespace nongli::cli {

// No date is this long: a longer line (blanks around it not counted) is reported, not kept.
inline constexpr std::size_t MaxLineBytes = 4096;

// Civil dates to lunar dates (DATE<TAB>LUNAR DATE), or lunar dates to civil dates
// (LUNAR<TAB>YYYY-MM-DD).
enum class Direction { ToLunar, FromLunar };

class ConvertStream {
 public:
  // Bad lines are reported as "line N: ..." through `report`; good ones written to `out`
  // as the line without the blanks around it, a TAB and the answer. The years of a batch are
  // computed in `calendar` on `threads` threads.
  // With json, every line is answered as a JSON object (JSON Lines), and bad lines are reported
  // as objects with their number, input and message.
  // Reports are said in the messages' voice.
  ConvertStream(Output& out, const LunarCalendar& calendar, std::function<void(const std::string&)> report,
                unsigned threads, Direction direction = Direction::ToLunar, bool json = false,
                CalendarTexts texts = CalendarTexts(), Voice messages = Voice(Language{Script::English}));

  // Splits the chunk into lines and queues them; converts the queue whenever it is full.
  void Feed(std::string_view chunk);
  // Converts and writes what is queued.
  void Convert();
  // The end of the input: a last line without a newline counts too; converts what is left.
  void Finish();

  bool AnyBad() const { return anyBad_; }

  // Input lines come in this charset (the locale's), not UTF-8; a line that is not valid in it
  // is reported as such.
  void ReadInputAs(TextEncoding encoding);

 private:
  struct QueuedLine {
    long Number;
    std::string Text;   // the line without the blanks around it
    Message Error;      // empty for a good date
    CivilDate Date;     // ToLunar
    LunarDate Lunar;    // FromLunar
  };

  // The answer to a good line, or "" after reporting why it has none.
  std::string Answer(const QueuedLine& line);
  void Bad(long number, const std::string& text, const Message& error);

  void EndLine();
  bool DecodeLine();  // line_ into UTF-8; false when it is not valid in the input's charset
  void Queue(QueuedLine line);

  Output& out_;
  const LunarCalendar& calendar_;
  std::function<void(const std::string&)> report_;
  unsigned threads_;
  Direction direction_;
  bool json_;
  CalendarTexts texts_;
  Voice messages_;
  int32_t thisYear_;  // where a cyclic year alone is read
  std::unique_ptr<TextConverter> input_;  // to UTF-8, when the input is in another charset
  TextEncoding inputEncoding_ = TextEncoding::Utf8;
  std::vector<QueuedLine> queue_;
  std::size_t queuedBytes_ = 0;
  bool anyBad_ = false;

  // The line being read: its number, its bytes after the leading blanks (up to one more than
  // MaxLineBytes), its length in all, and whether anything but blanks came past what is kept.
  long lineNumber_ = 0;
  std::string line_;
  std::size_t lineLength_ = 0;
  bool lineStarted_ = false;  // a byte other than a leading blank has come
  bool overflow_ = false;
  std::size_t startBytes_ = 0;  // bytes of the input seen, up to a byte-order mark's length
  std::string start_;           // the first bytes, held back until they are no byte-order mark
};

// Reads fd to its end through a ConvertStream, converting whenever input pauses. A non-blocking
// descriptor is waited for. Returns 1 when a line was bad, else 0.
int ConvertInput(int fd, Output& out, Direction direction = Direction::ToLunar, bool json = false,
                 CalendarTexts texts = CalendarTexts(), Voice messages = Voice(Language{Script::English}));

}  // namespace nongli::cli
