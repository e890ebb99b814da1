// Buffered standard output that speaks the user's encoding. Texts come in as GB2312 bytes,
// the engine's own; they go out as UTF-8 or unchanged. Every write is checked.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace nongli::cli {

enum class Encoding { Utf8, Gb2312 };

class Output {
 public:
  Output(int fd, Encoding encoding) : fd_(fd), encoding_(encoding) {}
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  Encoding TextEncoding() const { return encoding_; }

  // GB2312 text (ASCII passes unchanged); short texts are converted once and remembered.
  void Text(std::string_view gb);
  // Bytes written as they are.
  void Raw(std::string_view bytes);
  void Line(std::string_view gb) {
    Text(gb);
    Raw("\n");
  }

  // Writes out what is buffered. Raises WriteError on failure, ReaderGone on a closed pipe.
  void Flush();

 private:
  void FlushIfFull() {
    if (buffer_.size() >= 1 << 16) Flush();
  }

  int fd_;
  Encoding encoding_;
  std::string buffer_;
  std::unordered_map<std::string, std::string> converted_;
};

// Writes to standard error at once, ignoring failure: there is nowhere left to report it.
void WriteStandardError(std::string_view text);
// "nongli: message" as one line on standard error.
void ReportError(std::string_view message);

}  // namespace nongli::cli
