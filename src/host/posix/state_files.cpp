#include "host/state_files.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace vortan {

OwnFileRead ReadOwnFile(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == ENOENT ? OwnFileRead::kMissing : OwnFileRead::kRefused;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) <= limit;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t at = 0;
    // One byte more than it said: a file that grew meanwhile is refused.
    char extra = 0;
    while (ok && at < bytes.size()) {
      const ssize_t n = read(fd, bytes.data() + at, bytes.size() - at);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ok = false;
      if (n > 0) at += static_cast<std::size_t>(n);
    }
    ssize_t more = 0;
    do more = read(fd, &extra, 1);
    while (more < 0 && errno == EINTR);
    ok = ok && more == 0;
  }
  close(fd);
  if (!ok) bytes.clear();
  return ok ? OwnFileRead::kRead : OwnFileRead::kRefused;
}

bool MakePrivateFolders(const std::string& folder) {
  if (folder.empty()) return false;
  std::vector<std::filesystem::path> missing;
  std::error_code ec;
  for (std::filesystem::path p = folder;
       !p.empty() && !std::filesystem::exists(std::filesystem::symlink_status(p, ec)); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return std::filesystem::is_directory(folder, ec);
}

std::uint64_t ThisProcessNumber() {
  return static_cast<std::uint64_t>(getpid());
}

std::unique_ptr<FileLock> FileLock::Take(const std::string& path) {
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) return nullptr;
  struct stat held {
  }, named{};
  // A lock file removed by its program between our open and our lock guards
  // nothing: only the file that still has the name counts.
  if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || flock(fd, LOCK_EX | LOCK_NB) != 0 ||
      lstat(path.c_str(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<FileLock>(new FileLock(path, fd));
}

void FileLock::Release() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
  handle_ = -1;
}

void FileLock::RemoveAndRelease() {
  if (handle_ >= 0) unlink(path_.c_str());
  Release();
}

FileLock::~FileLock() {
  Release();
}

}  // namespace vortan
