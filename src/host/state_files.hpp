#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vortan {

// Files of the program's own state, which someone else may have put
// something in place of: each is taken only as a regular file, never through
// a link, never waiting on a pipe or a device.

enum class OwnFileRead { kRead, kMissing, kRefused };

// Reads the whole file when it is a regular file of at most limit bytes;
// kMissing when nothing has the name, kRefused for anything else (a folder,
// a link, a pipe, a larger file, a failing read).
OwnFileRead ReadOwnFile(const std::string& path, std::size_t limit, std::string& bytes);

// Makes a folder and those above it that are missing, each readable by the
// user alone; false when it cannot be made or is no folder.
bool MakePrivateFolders(const std::string& folder);

// A number of this process, told apart from every other running one.
std::uint64_t ThisProcessNumber();

// An exclusive lock on a file beside what it guards, held while the object
// lives; the system lets it go when the process ends in any way.
class FileLock {
 public:
  // The lock on path, making the file when it is missing; none when another
  // process holds it or the file cannot be made or locked.
  static std::unique_ptr<FileLock> Take(const std::string& path);
  // Removes the file, then lets the lock go.
  void RemoveAndRelease();
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  FileLock(std::string path, std::intptr_t handle) : path_(std::move(path)), handle_(handle) {}
  void Release();
  std::string path_;
  std::intptr_t handle_;
};

}  // namespace vortan
