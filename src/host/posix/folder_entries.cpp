// What is in a folder of a POSIX host.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "core/machine.hpp"
#include "host/dos_names.hpp"
#include "host/errno_map.hpp"

namespace vortan {

bool IsHostFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsHostFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool HostEntryExists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

std::string StoredName(const std::string& /*folder*/, const std::string& name) {
  return name;
}

std::vector<std::string> ListFolder(const std::string& folder) {
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) throw MachineError{ErrnoToError(errno, ErrnoContext::kFolder)};
  std::vector<std::string> names;
  errno = 0;
  while (const dirent* entry = readdir(dir.get())) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  if (errno != 0) throw MachineError{ErrnoToError(errno, ErrnoContext::kFolder)};
  // Listing order decides which of two names differing only in case wins.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace vortan
