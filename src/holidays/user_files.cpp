#include "holidays/user_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <queue>
#include <string_view>

#include "holidays/holiday_file.h"
#include "nongli/holidays.h"

namespace nongli::inline v2 {
namespace {

constexpr std::string_view FileEnding = ".txt";

FileIdentity IdentityOf(const struct stat& info) {
  return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

// The XDG data directories, least important first: $XDG_DATA_DIRS from its last entry, then
// $XDG_DATA_HOME. Entries that are no absolute paths are ignored: relative ones would depend on
// the folder a command is started in.
std::vector<std::string> DataDirectories() {
  std::vector<std::string> directories;
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  std::string_view list = dirs != nullptr && *dirs != '\0' ? dirs : "/usr/local/share:/usr/share";
  while (!list.empty()) {
    const size_t colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    if (!entry.empty() && entry.front() == '/') directories.emplace_back(entry);
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  std::reverse(directories.begin(), directories.end());
  const char* home = std::getenv("XDG_DATA_HOME");
  if (home != nullptr && *home == '/') {
    directories.emplace_back(home);
  } else if (const char* user = std::getenv("HOME"); user != nullptr && *user == '/') {
    directories.push_back(std::string(user) + "/.local/share");
  }
  return directories;
}

bool IsHolidayFileName(std::string_view name) {
  return name.size() > FileEnding.size() && name.ends_with(FileEnding);
}

}  // namespace

std::vector<std::string> HolidayFolders(std::vector<Error>& faults) {
  struct Found {
    std::string Path;
    FileIdentity Identity;
  };
  std::vector<Found> found;
  for (const std::string& directory : DataDirectories()) {
    std::string folder = directory;
    if (folder.back() != '/') folder += '/';
    folder += "nongli/holidays";
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) {
      if (errno != ENOENT) faults.push_back(HolidayFileError(FileFault::Unreadable, folder));
      continue;
    }
    found.push_back({std::move(folder), IdentityOf(info)});
  }
  std::vector<std::string> folders;
  for (size_t i = 0; i < found.size(); ++i) {
    const auto later = std::find_if(found.begin() + static_cast<std::ptrdiff_t>(i) + 1, found.end(),
                                    [&](const Found& other) { return other.Identity == found[i].Identity; });
    if (later == found.end()) folders.push_back(std::move(found[i].Path));
  }
  return folders;
}

std::vector<std::string> HolidayFilesIn(const std::string& folder, std::vector<Error>& faults) {
  DIR* directory = opendir(folder.c_str());
  if (directory == nullptr) {
    faults.push_back(HolidayFileError(FileFault::Unreadable, folder));
    return {};
  }
  // The first names in order, kept in a heap whose top is the last of them.
  std::priority_queue<std::string> first;
  bool more = false, failed = false;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(directory);
    if (entry == nullptr) {
      failed = errno != 0;
      break;
    }
    const std::string_view name = entry->d_name;
    if (!IsHolidayFileName(name)) continue;
    if (first.size() == MaxHolidayFiles) {
      more = true;
      if (name >= first.top()) continue;
      first.pop();
    }
    first.emplace(name);
  }
  closedir(directory);
  if (failed) faults.push_back(HolidayFileError(FileFault::Unreadable, folder));
  if (more) faults.push_back(HolidayFileError(FileFault::TooManyFiles, folder));
  std::vector<std::string> paths(first.size());
  for (size_t i = paths.size(); i-- > 0; first.pop()) paths[i] = folder + "/" + first.top();
  return paths;
}

FileText ReadHolidayFileText(const std::string& path) {
  FileText file;
  // O_NONBLOCK: opening a FIFO does not wait for a writer; no read is made of anything but a
  // regular file, which the opened descriptor itself must be (the path may change meanwhile).
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) {
    struct stat info {};
    const bool other = errno == ENXIO && stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);  // a socket
    file.Fault = other ? FileFault::NotRegularFile : FileFault::Unreadable;
    return file;
  }
  struct stat info {};
  if (fstat(descriptor, &info) != 0) {
    file.Fault = FileFault::Unreadable;
  } else if (!S_ISREG(info.st_mode)) {
    file.Fault = FileFault::NotRegularFile;
  } else if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > MaxHolidayFileBytes) {
    file.Fault = FileFault::TooLarge;
  } else {
    file.Identity = IdentityOf(info);
    // Up to one byte more than the limit, to see a file that grew since fstat or one whose size
    // says nothing (as those of /proc).
    const size_t most = MaxHolidayFileBytes + 1;
    file.Text.resize(std::min(most, std::max<size_t>(static_cast<size_t>(info.st_size) + 1, 4096)));
    size_t size = 0;
    while (size < most) {
      if (size == file.Text.size()) file.Text.resize(std::min(most, 2 * size));
      const ssize_t got = read(descriptor, file.Text.data() + size, file.Text.size() - size);
      if (got == 0) break;
      if (got < 0) {
        if (errno == EINTR) continue;
        file.Fault = FileFault::Unreadable;
        break;
      }
      size += static_cast<size_t>(got);
    }
    if (!file.Fault && size > MaxHolidayFileBytes) file.Fault = FileFault::TooLarge;
    file.Text.resize(file.Fault ? 0 : size);
  }
  close(descriptor);
  return file;
}

}  // namespace nongli::inline v2
