#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/machine.hpp"
#include "host/errno_map.hpp"
#include "host/host_file_ops.hpp"

namespace vortan {

namespace {

[[noreturn]] void ThrowErrno(int err, ErrnoContext context = ErrnoContext::kFile) {
  throw MachineError{ErrnoToError(err, context)};
}

}  // namespace

void RemoveHostFile(const std::string& path) {
  if (unlink(path.c_str()) != 0) ThrowErrno(errno);
}

void MoveHostFile(const std::string& from, const std::string& to, bool /*replace*/) {
  // The callers have made sure there is no file to when replace is false.
  if (rename(from.c_str(), to.c_str()) != 0) ThrowErrno(errno);
}

bool LinkHostFile(const std::string& from, const std::string& to) {
  if (link(from.c_str(), to.c_str()) == 0) return true;
  const int err = errno;
  if (err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK) return false;
  ThrowErrno(err);
}

void SyncHostFolder(const std::string& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ThrowErrno(errno, ErrnoContext::kFolder);
  // Some file systems cannot sync a folder; they have nothing more to save.
  int err = fsync(fd) == 0 ? 0 : errno;
  close(fd);
  if (err != 0 && err != EINVAL) ThrowErrno(err, ErrnoContext::kFolder);
}

bool IsAbsoluteHostPath(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

std::size_t LastFolderSeparator(const std::string& path) {
  return path.rfind('/');
}

}  // namespace vortan
