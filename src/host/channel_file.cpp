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

std::unique_ptr<ChannelFile> ChannelFile::Open(const std::string& path, ChannelMode mode) {
  int flags = mode == ChannelMode::kOutput ? O_WRONLY | O_CREAT | O_TRUNC : O_RDONLY;
  int fd = open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) ThrowErrno(errno);
  std::unique_ptr<ChannelFile> file(new ChannelFile(fd, mode));
  struct stat info {};
  if (fstat(fd, &info) != 0) ThrowErrno(errno);
  // Linux lets a folder be opened for reading; DOS does not.
  if (S_ISDIR(info.st_mode)) ThrowErrno(EISDIR);
  return file;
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

std::string ChannelFile::ReadLine() {
  if (!Fill()) throw MachineError{kInputPastEnd};
  std::string line;
  while (Fill()) {
    char c = buffer_[pos_++];
    if (c == '\n') break;
    if (c == '\r') {
      if (Fill() && buffer_[pos_] == '\n') ++pos_;
      break;
    }
    line += c;
  }
  return line;
}

std::string ChannelFile::ReadCount(int count) {
  if (count < 0) throw MachineError{kIllegalFunctionCall};
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(count));
  while (bytes.size() < static_cast<std::size_t>(count)) {
    if (!Fill()) throw MachineError{kInputPastEnd};
    std::size_t take = std::min(end_ - pos_, static_cast<std::size_t>(count) - bytes.size());
    bytes.append(buffer_.data() + pos_, take);
    pos_ += take;
  }
  return bytes;
}

std::string ChannelFile::ReadUpTo(std::size_t limit) {
  std::string bytes;
  while (bytes.size() < limit && Fill()) {
    const std::size_t take = std::min(end_ - pos_, limit - bytes.size());
    bytes.append(buffer_.data() + pos_, take);
    pos_ += take;
  }
  return bytes;
}

bool ChannelFile::AtEnd() {
  return !Fill();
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

}  // namespace vortan
