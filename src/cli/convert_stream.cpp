#include "cli/convert_stream.h"
#include "cli/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "cli/dates.h"
#include "cli/errors.h"
#include "cli/json_writer.h"
#include "cli/lunar_input.h"
#include "cli/today.h"
#include "view/day_count.h"
#include "view/quoted.h"

namespace nongli::cli {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// A batch: enough lines to keep both cores busy, few enough bytes to keep memory small.
constexpr std::size_t BatchLines = 4096;
constexpr std::size_t BatchBytes = 1 << 18;
constexpr std::size_t ReadBytes = 1 << 16;

bool IsLeadingBlank(char c) { return c == ' ' || c == '\t'; }
bool IsTrailingBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool InputWaiting(int fd) {
  pollfd watch{fd, POLLIN, 0};
  return ::poll(&watch, 1, 0) > 0 && (watch.revents & (POLLIN | POLLHUP)) != 0;
}

// What the lines of a batch need of the calendar, by group (a year of days, say) in the order
// the lines first need them, computed by helper threads from the start, and by the converting
// thread itself whenever the next line's group is not ready yet. So the lines are converted and
// written while later groups are computed, and both cores stay busy the whole batch.
struct Need {
  int64_t Group;
  sys_days Day;  // a day of the group, whose computation serves the group
};

class BatchYears {
 public:
  BatchYears(const LunarCalendar& calendar, const std::vector<Need>& needs, unsigned threads) : calendar_(calendar) {
    for (const Need& need : needs) {
      if (index_.emplace(need.Group, years_.size()).second) years_.push_back(need.Day);
    }
    ready_.assign(years_.size(), false);
    const std::size_t helpers = std::min<std::size_t>(std::max(threads, 1u), years_.size()) - (years_.empty() ? 0 : 1);
    try {
      for (std::size_t h = 0; h < helpers; ++h) {
        helpers_.emplace_back([this] {
          for (std::size_t i = next_++; i < years_.size(); i = next_++) Compute(i);
        });
      }
    } catch (const std::system_error&) {
      // No thread to be had: the converting thread computes what the others do not.
    }
  }

  ~BatchYears() {
    next_ = years_.size();  // no more claims; the helpers end after the year they are on
    for (std::thread& helper : helpers_) helper.join();
  }

  BatchYears(const BatchYears&) = delete;
  BatchYears& operator=(const BatchYears&) = delete;

  // Returns once what the group (one of those given) needs is kept in the calendar, or its
  // computation has failed (the lookup then fails again, in the caller's thread).
  void Wait(int64_t group) {
    const auto found = index_.find(group);
    if (found == index_.end()) return;
    const std::size_t i = found->second;
    std::unique_lock lock(mutex_);
    while (!ready_[i]) {
      lock.unlock();
      const std::size_t claimed = next_++;
      if (claimed < years_.size()) {
        Compute(claimed);
        lock.lock();
      } else {
        lock.lock();
        done_.wait(lock, [&] { return ready_[i]; });
      }
    }
  }

 private:
  void Compute(std::size_t i) {
    try {
      calendar_.Prepare(years_[i]);
    } catch (...) {
    }
    const std::lock_guard lock(mutex_);
    ready_[i] = true;
    done_.notify_all();
  }

  const LunarCalendar& calendar_;
  std::vector<sys_days> years_;  // a day of each group, in the order of first need
  std::unordered_map<int64_t, std::size_t> index_;
  std::atomic<std::size_t> next_{0};  // the next year not claimed yet
  std::mutex mutex_;
  std::condition_variable done_;
  std::vector<bool> ready_;  // guarded by mutex_
  std::vector<std::thread> helpers_;
};

}  // namespace

ConvertStream::ConvertStream(Output& out, const LunarCalendar& calendar, std::function<void(const std::string&)> report,
                             unsigned threads, Direction direction, bool json, CalendarTexts texts, Voice messages)
    : out_(out),
      calendar_(calendar),
      report_(std::move(report)),
      threads_(threads),
      direction_(direction),
      json_(json),
      texts_(texts),
      messages_(std::move(messages)),
      thisYear_(TodayCivilDate().Year) {}

void ConvertStream::Feed(std::string_view chunk) {
  // A byte-order mark is taken off the start of the input, even when it comes in pieces.
  while (startBytes_ < ByteOrderMark.size() && !chunk.empty()) {
    start_ += chunk.front();
    chunk.remove_prefix(1);
    ++startBytes_;
    if (!ByteOrderMark.starts_with(start_)) {
      const std::string held = std::move(start_);
      start_.clear();
      startBytes_ = ByteOrderMark.size();
      Feed(held);
    } else if (start_ == ByteOrderMark) {
      start_.clear();
    }
  }
  for (const char c : chunk) {
    if (c == '\n') {
      EndLine();
      continue;
    }
    ++lineLength_;
    if (!lineStarted_ && IsLeadingBlank(c)) continue;
    lineStarted_ = true;
    if (line_.size() <= MaxLineBytes) {
      line_ += c;
    } else if (!IsTrailingBlank(c)) {
      overflow_ = true;
    }
  }
}

void ConvertStream::EndLine() {
  ++lineNumber_;
  if (!overflow_) {
    while (!line_.empty() && IsTrailingBlank(line_.back())) line_.pop_back();
  }
  if (overflow_ || line_.size() > MaxLineBytes) {
    Queue({lineNumber_, line_.substr(0, 64), Say("a line of %1$s bytes is no date", {std::to_string(lineLength_)}), {}, {}});
  } else if (!line_.empty() && input_ && !DecodeLine()) {
    Queue({lineNumber_, line_.substr(0, 64), Say("not %1$s text, the charset of the locale", {EncodingName(inputEncoding_)}), {}, {}});
  } else if (!line_.empty()) {
    QueuedLine queued{lineNumber_, line_, Message(), {}, {}};
    if (direction_ == Direction::ToLunar) {
      ParseDate(queued.Text, queued.Date, queued.Error);
    } else {
      ParseLunarDate(queued.Text, thisYear_, queued.Lunar, queued.Error);
    }
    Queue(std::move(queued));
  }
  line_.clear();
  lineLength_ = 0;
  lineStarted_ = false;
  overflow_ = false;
}

void ConvertStream::ReadInputAs(TextEncoding encoding) {
  inputEncoding_ = encoding;
  input_ = encoding == TextEncoding::Utf8 ? nullptr : std::make_unique<TextConverter>(encoding, TextEncoding::Utf8);
}

bool ConvertStream::DecodeLine() {
  try {
    line_ = input_->Convert(line_);
    return true;
  } catch (const EncodingError&) {
    return false;
  }
}

void ConvertStream::Queue(QueuedLine line) {
  queuedBytes_ += line.Text.size() + (line.Error.empty() ? 0 : sizeof(Message));
  queue_.push_back(std::move(line));
  if (queue_.size() >= BatchLines || queuedBytes_ >= BatchBytes) Convert();
}

void ConvertStream::Bad(long number, const std::string& text, const Message& error) {
  out_.Flush();  // keep the report in step with the lines before it
  if (json_) {
    report_(JsonText({{"line", number}, {"input", text}, {"error", error.In(messages_)}}));
  } else {
    report_(Say("line %1$s: %2$s: %3$s", {std::to_string(number), view::Quoted(text), error}).In(messages_));
  }
  anyBad_ = true;
}

std::string ConvertStream::Answer(const QueuedLine& line) {
  if (direction_ == Direction::ToLunar) {
    const LunarDate lunar = calendar_.DateOf(line.Date).value();
    if (!json_) return texts_.LunarDate(lunar);
    return JsonText(ConvertedJson(line.Text, line.Date, lunar, texts_));
  }
  const Result<CivilDate> found = CivilDateOfLunar(calendar_, line.Lunar);
  if (!found) {
    Bad(line.Number, line.Text, LunarDateProblem(line.Lunar, found.error()));
    return "";
  }
  if (!json_) return IsoDateText(*found);
  return JsonText(ConvertedJson(line.Text, *found, calendar_.DateOf(*found).value(), texts_));
}

void ConvertStream::Convert() {
  // The dates of a civil year share its lunar months, but from about 21 December the next
  // year's, so those days form a group of their own; a lunar year's dates lie in the months
  // from its 正月, in spring of the civil year of its number.
  const auto needOf = [this](const QueuedLine& line) {
    if (direction_ == Direction::FromLunar) {
      return Need{int64_t{line.Lunar.Year} * 2, view::DaysOf({line.Lunar.Year == 0 ? -1 : line.Lunar.Year, 3, 1})};
    }
    const bool late = line.Date.Month == 12 && line.Date.Day >= 21;
    return Need{int64_t{line.Date.Year} * 2 + (late ? 1 : 0), view::DaysOf(line.Date)};
  };
  std::vector<Need> needs;
  for (const QueuedLine& line : queue_) {
    if (line.Error.empty()) needs.push_back(needOf(line));
  }
  BatchYears tables(calendar_, needs, threads_);
  for (const QueuedLine& line : queue_) {
    if (!line.Error.empty()) {
      Bad(line.Number, line.Text, line.Error);
      continue;
    }
    tables.Wait(needOf(line).Group);
    const std::string answer = Answer(line);
    if (answer.empty()) continue;
    if (!json_) {
      out_.Text(line.Text);
      out_.Raw("\t");
    }
    out_.Text(answer);
    out_.Raw("\n");
  }
  queue_.clear();
  queuedBytes_ = 0;
}

void ConvertStream::Finish() {
  if (!start_.empty()) {
    const std::string held = std::move(start_);
    start_.clear();
    startBytes_ = ByteOrderMark.size();
    Feed(held);
  }
  if (lineLength_ > 0) EndLine();
  Convert();
}

int ConvertInput(int fd, Output& out, Direction direction, bool json, CalendarTexts texts, Voice messages) {
  LunarCalendar calendar;
  // Reports in JSON are UTF-8 like the answers; others in the terminal's charset.
  const MessageWriter terminal(messages, LocaleEncoding());
  const auto report = [json, &terminal](const std::string& message) {
    if (json) {
      WriteStandardError(message + "\n");
    } else {
      terminal.Text("nongli: " + message + "\n");
    }
  };
  ConvertStream stream(out, calendar, report, std::max(1u, std::thread::hardware_concurrency()), direction, json, texts,
                       std::move(messages));
  stream.ReadInputAs(LocaleEncoding());
  std::string buffer(ReadBytes, '\0');
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n > 0) {
      stream.Feed(std::string_view(buffer).substr(0, static_cast<std::size_t>(n)));
      // Convert when the writer pauses, so that interactive use answers each line.
      if (!InputWaiting(fd)) {
        stream.Convert();
        out.Flush();
      }
      continue;
    }
    if (n == 0) break;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      stream.Convert();
      out.Flush();
      WaitUntilReady(fd, POLLIN);
      continue;
    }
    throw WriteError(Say("cannot read standard input: %1$s", {SystemErrorMessage(errno)}));
  }
  stream.Finish();
  out.Flush();
  return stream.AnyBad() ? 1 : 0;
}

}  // namespace nongli::cli
