#include "host/output_work.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>

namespace vortan {

namespace {

bool WriteAllBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

// A file grown past the process's size limit then fails its write like a
// full disc, instead of ending the program half way.
void PrepareOutputWrites() {
  static std::once_flag once;
  std::call_once(once, [] { signal(SIGXFSZ, SIG_IGN); });
}

std::string OutputTarget(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const std::filesystem::path led = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : led.string();
}

bool SyncOutputFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot sync a folder; they have nothing more to save.
  const bool synced = fsync(fd) == 0 || errno == EINVAL;
  close(fd);
  return synced;
}

// Writes one work file in full and syncs it; false on any failure.
bool WriteWorkFile(const std::string& work, const std::string& target, const OutputFile& file) {
  const int fd = open(work.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // A replaced file keeps its permissions; a link that is replaced has none to give.
  struct stat old {};
  if (lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) fchmod(fd, old.st_mode & 07777);
  bool ok = file.produce([fd](std::string_view bytes) { return WriteAllBytes(fd, bytes); });
  ok = ok && fsync(fd) == 0;
  return close(fd) == 0 && ok;
}

void RemoveWorkFile(const std::string& work) {
  unlink(work.c_str());
}

bool PutWorkInPlace(const std::string& work, const std::string& target) {
  return rename(work.c_str(), target.c_str()) == 0;
}

}  // namespace vortan
