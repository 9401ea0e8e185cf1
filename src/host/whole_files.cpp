#include "host/whole_files.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <set>

namespace vortan {

namespace {

// A file grown past the process's size limit then fails its write like a
// full disc, instead of ending the program half way.
void IgnoreFileSizeSignal() {
  static std::once_flag once;
  std::call_once(once, [] { signal(SIGXFSZ, SIG_IGN); });
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::string Target(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  const std::filesystem::path led = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : led.string();
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

bool SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot sync a folder; they have nothing more to save.
  const bool synced = fsync(fd) == 0 || errno == EINVAL;
  close(fd);
  return synced;
}

// Writes one work file in full and syncs it; false on any failure.
bool WriteWork(const std::string& work, const std::string& target, const OutputFile& file) {
  const int fd = open(work.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // A replaced file keeps its permissions.
  struct stat old {};
  if (stat(target.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);
  bool ok = file.produce([fd](std::string_view bytes) { return WriteAll(fd, bytes); });
  ok = ok && fsync(fd) == 0;
  return close(fd) == 0 && ok;
}

}  // namespace

Outcome WriteFilesWhole(const std::vector<OutputFile>& files) {
  IgnoreFileSizeSignal();
  struct Pending {
    std::string target, work;
  };
  std::vector<Pending> written;
  auto discard = [&written](std::size_t from) {
    for (std::size_t i = from; i < written.size(); ++i) unlink(written[i].work.c_str());
  };
  for (const OutputFile& file : files) {
    Pending p{Target(file.path), ""};
    p.work = p.target + ".vortan-work";
    // One left by a run that ended on the way.
    unlink(p.work.c_str());
    if (!WriteWork(p.work, p.target, file)) {
      written.push_back(p);
      discard(0);
      return Failure{0, file.path};
    }
    written.push_back(p);
  }
  std::set<std::string> folders;
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (rename(written[i].work.c_str(), written[i].target.c_str()) != 0) {
      discard(i);
      return Failure{0, files[i].path};
    }
    folders.insert(FolderOf(written[i].target));
  }
  for (const std::string& folder : folders) {
    if (!SyncFolder(folder)) return Failure{0, files.back().path};
  }
  return Done{};
}

}  // namespace vortan
