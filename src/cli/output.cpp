#include "cli/output.h"
#include "view/messages.h"

#include <poll.h>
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

Output::Output(int fd, TextEncoding encoding, std::optional<TraditionalStandard> traditional)
    : fd_(fd), encoding_(encoding) {
  if (encoding_ != TextEncoding::Utf8) converter_ = std::make_unique<TextConverter>(TextEncoding::Utf8, encoding_);
  if (traditional) traditional_.emplace(Script::Traditional, *traditional);
}

Output::Output(std::string& memory, TextEncoding encoding) : Output(-1, encoding) { memory_ = &memory; }

Output::~Output() = default;

std::string Output::Script(std::string_view utf8) {
  return traditional_ ? traditional_->Text(utf8) : std::string(utf8);
}

std::string Output::Converted(std::string_view utf8) {
  return InCharset(traditional_ ? traditional_->Text(utf8) : std::string(utf8));
}

void Output::Typed(std::string_view utf8) {
  if (converter_) {
    buffer_ += InCharset(std::string(utf8));
  } else {
    buffer_.append(utf8);
  }
  FlushIfFull();
}

std::string Output::InCharset(std::string text) {
  if (!converter_) return text;
  try {
    return converter_->Convert(text);
  } catch (const EncodingError&) {
    // Never a silent "?": the user hears which character and which charset holds it.
    const std::string missing = converter_->FirstUnconvertible(text);
    throw UsageError(Say("'%1$s' (U+%2$s) has no %3$s form; use --encoding=gb18030 or utf-8",
                         {missing, CodePointHex(missing), EncodingName(encoding_)}));
  }
}

void Output::Text(std::string_view utf8) {
  if (!converter_ && !traditional_) {
    buffer_.append(utf8);
  } else if (utf8.size() > MemoTextBytes) {
    buffer_ += Converted(utf8);
  } else {
    auto found = converted_.find(std::string(utf8));
    if (found == converted_.end()) {
      if (converted_.size() >= MemoEntries) converted_.clear();
      found = converted_.emplace(std::string(utf8), Converted(utf8)).first;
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
  if (memory_ != nullptr) {
    memory_->append(buffer_);
    buffer_.clear();
    return;
  }
  size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n >= 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    const int error = errno;
    if (error == EINTR) continue;
    if (error == EAGAIN || error == EWOULDBLOCK) {
      WaitUntilReady(fd_, POLLOUT);
      continue;
    }
    buffer_.clear();
    if (error == EPIPE) throw ReaderGone();
    throw WriteError(Say("write error: %1$s", {std::strerror(error)}));
  }
  buffer_.clear();
}

void WaitUntilReady(int fd, short events) {
  pollfd watch{fd, events, 0};
  while (::poll(&watch, 1, -1) < 0 && errno == EINTR) {
  }
}

void WriteStandardError(std::string_view text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      WaitUntilReady(STDERR_FILENO, POLLOUT);
      continue;
    }
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

namespace {
// Set once at start-up, before any other thread runs.
TextEncoding messageEncoding = TextEncoding::Utf8;
}  // namespace

void SetMessageEncoding(TextEncoding encoding) { messageEncoding = encoding; }

std::string MessageText(std::string_view utf8) {
  if (messageEncoding == TextEncoding::Utf8) return std::string(utf8);
  return TextConverter(TextEncoding::Utf8, messageEncoding).ConvertShowingMissing(utf8);
}

void ReportError(std::string_view message) {
  std::string line = "nongli: ";
  line.append(message);
  line += '\n';
  WriteStandardError(MessageText(line));
}

}  // namespace nongli::cli
