// nongli's one error type: what went wrong, as a value, and the result of a function that can
// fail, which holds either its value or an Error (as Astronomy Engine's results carry their
// status). Reading a Result's value when it holds an error throws Failure, the library's one
// exception, which carries the Error.
// Values; safe to copy and read on any thread.
#pragma once

#include "nongli/export.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace nongli::inline v2 {

enum class ErrorCode {
  InvalidDate = 0,      // a date that does not exist: 2024-02-30, 1582-10-10, 2/30, year 0 (checked before the range)
  OutOfRange = 1,       // a date, year or moment outside the range that takes it
  InvalidMonth = 2,     // a month outside 1..12
  InvalidDay = 3,       // a lunar day outside 1..30
  NoSuchLeapMonth = 4,  // the lunar year has no leap month of that number (Error::LeapMonth says which it has)
  DayBeyondMonth = 5,   // day 30 of a lunar month of 29 days (Error::MonthDays)
  InvalidTime = 6,      // an hour outside 0..23, a minute or second outside 0..59
  NoArrangement = 7,    // no holiday arrangement is published (or held) for the year
  BadHolidayFile = 8,   // a fault in a file of holiday arrangements; the message names file and line
  InvalidText = 9,      // text that is no UTF-8
};

// What is wrong with a file of holiday arrangements (BadHolidayFile), for a program that words
// the fault in its user's language; Error::Text holds the text at fault, Error::Year the year.
enum class FileFault : int8_t {
  Unreadable = 0,         // the file (or the folder, Line 0) cannot be read
  NotRegularFile = 1,     // a FIFO, device or folder where a file is expected: not read
  TooLarge = 2,           // over MaxHolidayFileBytes: not read
  TooManyFiles = 3,       // files beyond MaxHolidayFiles in a folder: not read
  TooManyFaults = 4,      // the file has more faults than MaxFaultsPerFile; the rest are not told
  InvalidText = 5,        // a line that is no UTF-8 text, or holds a control character (Text: the line)
  NoSectionOrKey = 6,     // a line that is neither [YYYY] nor key: value (Text: the line)
  KeyBeforeSection = 7,   // a key before the first section (Text: the key)
  KeyBeforeNotice = 8,    // number:, issued: or source: before the section's notice: (Text: the key)
  UnknownKey = 9,         // (Text: the key)
  BadSection = 10,         // no section [YYYY] of a year in range (Text: the line)
  SecondSection = 11,      // the year's section again in the same file (Year)
  YearInTwoFiles = 12,     // the year's section in two files (Year, OtherFile): neither is kept
  NoHolidayAndDate = 13,   // off: or work: without a holiday and a date (Text: the value)
  UnknownHoliday = 14,     // (Text: the holiday as written)
  BadDate = 15,            // no date YYYY-MM-DD or range FIRST..LAST (Text: the dates)
  WorkdayRange = 16,       // a make-up workday given as a range
  BadRange = 17,           // a range backwards or longer than a month (Text: the dates)
  OutsideYear = 18,        // a day outside the section's year and the December before (Text: the date, Year)
  ArrangedTwice = 19,      // the same day twice in a section (Text: the date)
  NoNotice = 20,           // a section with neither notice: nor law: (Year)
  TooManyNotices = 21,     // a section with more than MaxNoticesPerYear notices (Text: the notice, Year)
  LawAndNotice = 22,       // law: in a section with notice:, or notice: after law:, or law: twice (Text: the value)
  WorkdayByLaw = 23,       // work: in a section of the law's days (Text: the value)
  UnknownRegion = 24,      // a region: line naming no region (Text: the value): nothing of the file is taken
  RegionAfterSection = 25, // a region: line after the first section, or a second one (Text: the value)
};

struct Error {
  ErrorCode Code = ErrorCode::InvalidDate;
  std::string Message;  // what is wrong, in English, naming the values
  int LeapMonth = 0;    // NoSuchLeapMonth: the number of the year's leap month, 0 when it has none
  int MonthDays = 0;    // DayBeyondMonth: the days of the month asked for
  // The values the message names, so that a program can say it in its user's language.
  int32_t Year = 0;               // the year concerned: of NoArrangement, a holiday file's section
  int32_t First = 0, Last = 0;    // OutOfRange: the years that take the value
  std::string File = {};          // BadHolidayFile: the file, as its path was given
  int Line = 0;                   // BadHolidayFile: the line, 1 for the first; 0 for the whole file
  FileFault Fault = FileFault::Unreadable;  // BadHolidayFile: what is wrong
  std::string Text = {};          // BadHolidayFile: the text at fault, as the file has it
  std::string OtherFile = {};     // BadHolidayFile, YearInTwoFiles: the other file
};

// Thrown where a function that cannot return an Error meets one, and by Result::value().
class NONGLI_API Failure : public std::runtime_error {
 public:
  explicit Failure(Error error) : std::runtime_error(error.Message), error_(std::move(error)) {}
  const Error& error() const { return error_; }

 private:
  Error error_;
};

// The value of a call, or why there is none. Spelt as std::expected<T, Error> is (C++23), so
// that code written for the one reads the other: has_value, value, error, value_or, and_then,
// transform; ok() is the same as has_value().
template <class T>
class [[nodiscard]] Result {
 public:
  using value_type = T;
  using error_type = Error;

  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool has_value() const { return state_.index() == 0; }
  bool ok() const { return has_value(); }
  explicit operator bool() const { return has_value(); }

  // The value; Failure when the result is an error.
  const T& value() const& {
    if (!ok()) Throw();
    return std::get<0>(state_);
  }
  T& value() & {
    if (!ok()) Throw();
    return std::get<0>(state_);
  }
  // By value, so that `for (auto& x : f().value())` does not outlive the result it reads.
  T value() && {
    if (!ok()) Throw();
    return std::get<0>(std::move(state_));
  }
  const T& operator*() const { return value(); }
  const T* operator->() const { return &value(); }

  // The error; only when !has_value().
  const Error& error() const { return std::get<1>(state_); }

  // The value, or `otherwise` when there is none.
  template <class U>
  T value_or(U&& otherwise) const& {
    return ok() ? std::get<0>(state_) : static_cast<T>(std::forward<U>(otherwise));
  }
  template <class U>
  T value_or(U&& otherwise) && {
    return ok() ? std::get<0>(std::move(state_)) : static_cast<T>(std::forward<U>(otherwise));
  }

  // f(value), a Result of its own, or this error passed on.
  template <class F>
  auto and_then(F&& f) const& {
    using R = std::remove_cvref_t<std::invoke_result_t<F, const T&>>;
    return ok() ? std::invoke(std::forward<F>(f), std::get<0>(state_)) : R(error());
  }
  template <class F>
  auto and_then(F&& f) && {
    using R = std::remove_cvref_t<std::invoke_result_t<F, T&&>>;
    return ok() ? std::invoke(std::forward<F>(f), std::get<0>(std::move(state_))) : R(std::get<1>(std::move(state_)));
  }

  // A Result of f(value), or this error passed on.
  template <class F>
  auto transform(F&& f) const& {
    using U = std::remove_cvref_t<std::invoke_result_t<F, const T&>>;
    return ok() ? Result<U>(std::invoke(std::forward<F>(f), std::get<0>(state_))) : Result<U>(error());
  }
  template <class F>
  auto transform(F&& f) && {
    using U = std::remove_cvref_t<std::invoke_result_t<F, T&&>>;
    return ok() ? Result<U>(std::invoke(std::forward<F>(f), std::get<0>(std::move(state_))))
                : Result<U>(std::get<1>(std::move(state_)));
  }

 private:
  [[noreturn]] void Throw() const { throw Failure(std::get<1>(state_)); }
  std::variant<T, Error> state_;
};

}  // namespace nongli::inline v2
