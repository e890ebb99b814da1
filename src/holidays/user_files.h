// Finding and reading the user's holiday files: the folders nongli/holidays under the XDG data
// directories and their files *.txt, within the limits of nongli/holidays.h, so that no file
// or folder can block a command or cost it more than the limits allow. Reads the environment
// and the file system, keeps nothing; safe on any thread that does not change the environment.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nongli/error.h"

namespace nongli::inline v2 {

// Which file a path names, through any links: each file is read once.
struct FileIdentity {
  uint64_t Device = 0, Inode = 0;
  friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// The folders nongli/holidays under $XDG_DATA_DIRS (default /usr/local/share:/usr/share), the
// last first, then under $XDG_DATA_HOME (default ~/.local/share): least important first. A
// folder named twice is taken once, at its more important place; a folder that does not exist
// is left out; one that exists but cannot be looked at is a fault (Unreadable, Line 0).
std::vector<std::string> HolidayFolders(std::vector<Error>& faults);

// The paths of a folder's files *.txt, the first MaxHolidayFiles by name, in name order. A
// folder that cannot be listed is a fault (Unreadable), as are files beyond the limit
// (TooManyFiles, once). Linear in the folder's entries, and memory for the kept names alone.
std::vector<std::string> HolidayFilesIn(const std::string& folder, std::vector<Error>& faults);

struct FileText {
  std::string Text;
  FileIdentity Identity;
  std::optional<FileFault> Fault;  // Unreadable, NotRegularFile or TooLarge: Text is empty
};

// A file's bytes. It is opened without waiting (a FIFO or device never blocks) and read only
// when the opened file is a regular one of at most MaxHolidayFileBytes.
FileText ReadHolidayFileText(const std::string& path);

}  // namespace nongli::inline v2
