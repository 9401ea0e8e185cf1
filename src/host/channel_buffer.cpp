// The channel file, the same on every system but for its descriptor's calls
// (host/channel_handle.hpp).
#include <algorithm>

#include "core/machine.hpp"
#include "host/channel_file.hpp"
#include "host/channel_handle.hpp"

namespace vortan {

std::unique_ptr<ChannelFile> ChannelFile::Open(const std::string& path, ChannelMode mode) {
  return std::unique_ptr<ChannelFile>(new ChannelFile(OpenChannelHandle(path, mode, false), mode));
}

std::unique_ptr<ChannelFile> ChannelFile::Create(const std::string& path) {
  return std::unique_ptr<ChannelFile>(
      new ChannelFile(OpenChannelHandle(path, ChannelMode::kOutput, true), ChannelMode::kOutput));
}

ChannelFile::~ChannelFile() {
  if (fd_ >= 0) CloseChannelHandle(fd_, false);
}

bool ChannelFile::Fill() {
  if (pos_ < end_) return true;
  pos_ = 0;
  end_ = ReadChannelHandle(fd_, buffer_.data(), buffer_.size());
  return end_ > 0;
}

void ChannelFile::Write(std::string_view bytes) {
  WriteChannelHandle(fd_, bytes);
}

void ChannelFile::Sync() {
  SyncChannelHandle(fd_);
}

void ChannelFile::Close() {
  const int fd = fd_;
  fd_ = -1;
  CloseChannelHandle(fd, true);
}

std::string ChannelFile::ReadLine(std::size_t limit) {
  if (!Fill()) throw MachineError{kInputPastEnd};
  std::string line;
  while (Fill()) {
    char c = buffer_[pos_++];
    if (c == '\n') break;
    if (c == '\r') {
      if (Fill() && buffer_[pos_] == '\n') ++pos_;
      break;
    }
    if (line.size() <= limit) line += c;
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

}  // namespace vortan
