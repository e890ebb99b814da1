// Reading the format of data/holidays/cn.txt: sections [YYYY] with the notices that arrange a
// year and its days off and make-up workdays. Pure; safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nongli/error.h"
#include "nongli/holidays.h"

namespace nongli::inline v2 {

// The faults of one file as Errors (BadHolidayFile, every field filled, the English message
// "file:line: what" made from them): the first MaxFaultsPerFile, then one TooManyFaults, then
// no more. A fault past the limit costs no message.
class FileFaults {
 public:
  explicit FileFaults(std::string file) : file_(std::move(file)) {}

  // A fault at `line` (0: the whole file); `text` is the text at fault, `year` the section's.
  void Add(FileFault fault, int line, std::string_view text = {}, int32_t year = 0, std::string_view otherFile = {});

  const std::string& File() const { return file_; }
  std::vector<Error> Take() { return std::move(faults_); }

 private:
  std::string file_;
  std::vector<Error> faults_;
  size_t found_ = 0;
};

// A fault of a file or folder as an Error, when it is the only one of its file.
Error HolidayFileError(FileFault fault, const std::string& file, int line = 0);

struct SectionLine {
  int32_t Year = 0;
  int Line = 0;
};

struct HolidayFileContents {
  Region Area = Region::MainlandChina;  // as its region: line names it
  std::vector<HolidayYear> Years;     // the sections without a fault, in the file's order
  std::vector<int32_t> FaultyYears;   // sections with a fault: these years are unknown now
  std::vector<SectionLine> Sections;  // every year with a section, at its first section's line
};

// Reads `text`; `faults` names it in the messages, and every year read carries that name as
// HolidayYear::File. A byte-order mark at the start is skipped.
HolidayFileContents ReadHolidayFile(std::string_view text, FileFaults& faults);

}  // namespace nongli::inline v2
