#include "host/channel_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/machine.hpp"
#include "host/channel_handle.hpp"
#include "host/errno_map.hpp"

namespace vortan {

namespace {

[[noreturn]] void ThrowErrno(int err) {
  throw MachineError{ErrnoToError(err)};
}

}  // namespace

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int OpenChannelHandle(const std::string& path, ChannelMode mode, bool createNew) {
  const int flags = createNew                      ? O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW
                    : mode == ChannelMode::kOutput ? O_WRONLY | O_CREAT | O_TRUNC
                                                   : O_RDONLY;
  const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) ThrowErrno(errno);
  const auto refuse = [fd](int err) {
    close(fd);
    if (err == 0) throw MachineError{kFileNotFound};
    ThrowErrno(err);
  };
  struct stat info {};
  if (fstat(fd, &info) != 0) refuse(errno);
  // Linux lets a folder be opened for reading; DOS does not.
  if (S_ISDIR(info.st_mode)) refuse(EISDIR);
  // A pipe or a device under a file's name would hang a reader or feed it
  // without end; it is not a file to read.
  if (mode != ChannelMode::kOutput && !S_ISREG(info.st_mode)) refuse(0);
  // Only the open was not to wait; writes to a device wait as they should.
  if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) refuse(errno);
  return fd;
}

std::size_t ReadChannelHandle(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = read(fd, buffer, size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowErrno(errno);
    return static_cast<std::size_t>(got);
  }
}

void WriteChannelHandle(int fd, std::string_view bytes) {
  if (int err = WriteAll(fd, bytes); err != 0) ThrowErrno(err);
}

void SyncChannelHandle(int fd) {
  if (fsync(fd) != 0 && errno != EINVAL) ThrowErrno(errno);
}

void CloseChannelHandle(int fd, bool report) {
  // After EINTR the descriptor is gone on Linux; nothing was lost.
  if (close(fd) != 0 && report && errno != EINTR) ThrowErrno(errno);
}

void CopyHostFile(const std::string& from, const std::string& to) {
  std::unique_ptr<ChannelFile> source = ChannelFile::Open(from, ChannelMode::kBinary);
  std::unique_ptr<ChannelFile> copy = ChannelFile::Create(to);
  try {
    for (;;) {
      std::string bytes = source->ReadUpTo(64 * 1024);
      if (bytes.empty()) break;
      copy->Write(bytes);
    }
    copy->Sync();
    copy->Close();
  } catch (const MachineError&) {
    copy.reset();
    unlink(to.c_str());
    throw;
  }
}

}  // namespace vortan
