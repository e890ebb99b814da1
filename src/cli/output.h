// Buffered standard output that speaks the user's encoding. Texts come in as UTF-8 and go out
// as UTF-8 or GB2312; raw bytes go out as they are. Every write is checked.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nongli/names.h>

#include "view/encoding.h"

namespace nongli::cli {

class Output {
 public:
  // With a Traditional standard, every text is turned into Traditional characters (by the names
  // module's conversion) before it is encoded.
  Output(int fd, TextEncoding encoding, std::optional<TraditionalStandard> traditional = std::nullopt);
  // Into memory instead of a file: for tests and for comparing outputs.
  Output(std::string& memory, TextEncoding encoding);
  ~Output();
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  TextEncoding Encoding() const { return encoding_; }

  // UTF-8 text, written in the output's script and encoding; short texts are converted once
  // and kept.
  void Text(std::string_view utf8);
  // Bytes written as they are.
  // Text the user typed, echoed: in the output's charset, but not in another script.
  void Typed(std::string_view utf8);
  void Raw(std::string_view bytes);
  // The text in the output's script (Traditional characters where that is the language), still
  // UTF-8: for texts written raw, such as JSON.
  std::string Script(std::string_view utf8);
  void Line(std::string_view utf8) {
    Text(utf8);
    Raw("\n");
  }

  // Writes out what is buffered. Raises WriteError on failure, ReaderGone on a closed pipe.
  void Flush();

 private:
  std::string Converted(std::string_view utf8);
  void FlushIfFull() {
    if (buffer_.size() >= 1 << 16) Flush();
  }

  int fd_ = -1;
  std::string* memory_ = nullptr;
  TextEncoding encoding_;
  std::string InCharset(std::string text);

  std::unique_ptr<TextConverter> converter_;  // only for GB2312 and Big5
  std::optional<Names> traditional_;
  std::string buffer_;
  std::unordered_map<std::string, std::string> converted_;
};

// Waits until the descriptor is ready for reading (POLLIN) or writing (POLLOUT): a
// non-blocking descriptor that has nothing to read or no room yet is waited for, not failed.
void WaitUntilReady(int fd, short events);

// Writes to standard error at once, ignoring failure: there is nowhere left to report it.
void WriteStandardError(std::string_view text);
// "nongli: message" as one line on standard error.
void ReportError(std::string_view message);

// The charset of messages on standard error: the output's. Set once at start-up.
void SetMessageEncoding(TextEncoding encoding);
// A UTF-8 message in that charset, characters it lacks shown as <U+XXXX>.
std::string MessageText(std::string_view utf8);

}  // namespace nongli::cli
