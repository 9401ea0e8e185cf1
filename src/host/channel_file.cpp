#include "host/channel_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/machine.hpp"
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

std::unique_ptr<ChannelFile> ChannelFile::OpenWith(const std::string& path, ChannelMode mode, int flags) {
  int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) ThrowErrno(errno);
  std::unique_ptr<ChannelFile> file(new ChannelFile(fd, mode));
  struct stat info {};
  if (fstat(fd, &info) != 0) ThrowErrno(errno);
  // Linux lets a folder be opened for reading; DOS does not.
  if (S_ISDIR(info.st_mode)) ThrowErrno(EISDIR);
  // A pipe or a device under a file's name would hang a reader or feed it
  // without end; it is not a file to read.
  if (mode != ChannelMode::kOutput && !S_ISREG(info.st_mode)) throw MachineError{kFileNotFound};
  // Only the open was not to wait; writes to a device wait as they should.
  if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) ThrowErrno(errno);
  return file;
}

std::unique_ptr<ChannelFile> ChannelFile::Open(const std::string& path, ChannelMode mode) {
  return OpenWith(path, mode, mode == ChannelMode::kOutput ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY);
}

std::unique_ptr<ChannelFile> ChannelFile::Create(const std::string& path) {
  return OpenWith(path, ChannelMode::kOutput, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
}

ChannelFile::~ChannelFile() {
  if (fd_ >= 0) close(fd_);
}

bool ChannelFile::Fill() {
  if (pos_ < end_) return true;
  for (;;) {
    ssize_t got = read(fd_, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowErrno(errno);
    pos_ = 0;
    end_ = static_cast<std::size_t>(got);
    return got > 0;
  }
}

void ChannelFile::Write(std::string_view bytes) {
  if (int err = WriteAll(fd_, bytes); err != 0) ThrowErrno(err);
}

void ChannelFile::Sync() {
  if (fsync(fd_) != 0 && errno != EINVAL) ThrowErrno(errno);
}

void ChannelFile::Close() {
  int fd = fd_;
  fd_ = -1;
  // After EINTR the descriptor is gone on Linux; nothing was lost.
  if (close(fd) != 0 && errno != EINTR) ThrowErrno(errno);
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
