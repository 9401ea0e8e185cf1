// What is in a folder of a Windows host.
#include <windows.h>

#include <algorithm>

#include "core/machine.hpp"
#include "host/dos_names.hpp"
#include "host/windows/error_map.hpp"
#include "host/windows/wide_text.hpp"

namespace vortan {

namespace {

// Gives INVALID_FILE_ATTRIBUTES on failure, which has all bits set, so callers must rule it out
// before testing a flag.
DWORD AttributesOf(const std::string& path) {
  return GetFileAttributesW(WidePath(path).c_str());
}

}  // namespace

bool IsHostFolder(const std::string& path) {
  const DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsHostFile(const std::string& path) {
  const DWORD attributes = AttributesOf(path);
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// A failed query of whatever kind, not just a missing name, counts as absent.
bool HostEntryExists(const std::string& path) {
  return AttributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

// The search ignores case but returns the name as stored: asking for README.TXT can give
// readme.txt. If nothing is found, the name comes back unchanged.
std::string StoredName(const std::string& folder, const std::string& name) {
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileExW(WidePath(folder + "/" + name).c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return name;
  FindClose(search);
  return Utf8(found.cFileName);
}

std::vector<std::string> ListFolder(const std::string& folder) {
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileExW(WidePath(folder + "/*").c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) ThrowLastError(ErrnoContext::kFolder);
  std::vector<std::string> names;
  // FindFirstFileExW has already filled in the first entry, so it is handled before asking for the
  // next.
  do {
    const std::string name = Utf8(found.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  // The loop ends alike at the last entry and on a failure; the code tells them apart and is read
  // before FindClose can change it.
  const DWORD error = GetLastError();
  FindClose(search);
  if (error != ERROR_NO_MORE_FILES) throw MachineError{WindowsError(error, ErrnoContext::kFolder)};
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace vortan
