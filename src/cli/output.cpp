#include "cli/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/errors.h"

namespace nongli::cli {
namespace {

// Lunar date texts repeat endlessly in long conversions; a bounded memo of them saves iconv.
constexpr size_t MemoTextBytes = 64;
constexpr size_t MemoEntries = 1 << 16;

}  // namespace

Output::Output(int fd, TextEncoding encoding) : fd_(fd), encoding_(encoding) {
  if (encoding_ == TextEncoding::Gb2312) converter_ = std::make_unique<TextConverter>(TextEncoding::Utf8, encoding_);
}

void Output::Text(std::string_view utf8) {
  if (!converter_) {
    buffer_.append(utf8);
  } else if (utf8.size() > MemoTextBytes) {
    buffer_ += converter_->Convert(utf8);
  } else {
    auto found = converted_.find(std::string(utf8));
    if (found == converted_.end()) {
      if (converted_.size() >= MemoEntries) converted_.clear();
      found = converted_.emplace(std::string(utf8), converter_->Convert(utf8)).first;
    }
    buffer_ += found->second;
  }
  FlushIfFull();
}

void Output::Raw(std::string_view bytes) {
  buffer_.append(bytes);
  FlushIfFull();
}

void Output::Flush() {
  size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n >= 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    const int error = errno;
    if (error == EINTR) continue;
    buffer_.clear();
    if (error == EPIPE) throw ReaderGone();
    throw WriteError(std::string("write error: ") + std::strerror(error));
  }
  buffer_.clear();
}

void WriteStandardError(std::string_view text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

void ReportError(std::string_view message) {
  std::string line = "nongli: ";
  line.append(message);
  line += '\n';
  WriteStandardError(line);
}

}  // namespace nongli::cli
